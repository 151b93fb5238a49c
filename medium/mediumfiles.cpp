/*
 * Answers listings, background verdicts and menu bytes from tables that live as long as the
 * object, filling an entry when its path is first asked for.
 */
#include "medium/mediumfiles.h"

#include "platform/backgroundimage.h"

#include <QImage>

namespace lumora {

namespace {

BackgroundVerdict JudgeBackground(const QString &nativePath)
{
    BackgroundVerdict verdict;
    const QImage image = ReadBackgroundImage(nativePath);
    // A null image leaves `decoded` empty, yet the Windows verdict is still taken, so either
    // player may manage a file that the other cannot.
    if (!image.isNull())
        verdict.decoded = Size{image.width(), image.height()};
    verdict.windows = JudgeWindowsBitmapFile(nativePath);
    return verdict;
}

} // namespace

QStringList MediumFiles::of(const QString &folder) const
{
    auto found = m_listings.constFind(folder);
    if (found == m_listings.constEnd())
        found = m_listings.insert(folder, m_disk.of(folder));
    return *found;
}

BackgroundVerdict MediumFiles::background(const QString &nativePath)
{
    auto found = m_backgrounds.find(nativePath);
    if (found == m_backgrounds.end())
        found = m_backgrounds.insert(nativePath, JudgeBackground(nativePath));
    return *found;
}

std::optional<std::string> MediumFiles::menuBytes(const QString &nativePath,
                                                  const std::function<std::optional<std::string>()> &readFile)
{
    auto found = m_menus.find(nativePath);
    // A read that gave nothing is stored as well, so it is not tried again and the `readFile` of
    // later calls does not run.
    if (found == m_menus.end())
        found = m_menus.insert(nativePath, readFile());
    return *found;
}

} // namespace lumora
