/*
 * Pairs the lock on one menu file with a listener on that lock's channel; take() swaps both, and
 * askHolderToShow() reaches the holder by building an instance from the same name and path.
 */
#include "editor/menufilelock.h"

#include "platform/showrequest.h"
#include "platform/singleinstance.h"

namespace lumora {

namespace {

const QString ProgramName = QStringLiteral("lumopad");

} // namespace

MenuFileLock::MenuFileLock(const QString &display, std::function<void()> show)
    : m_display(display), m_show(std::move(show))
{
}

MenuFileLock::~MenuFileLock()
{
    m_listener.reset();
    m_instance.reset();
}

bool MenuFileLock::take(const QString &path)
{
    auto instance = std::make_unique<SingleInstance>(ProgramName, SingleInstance::ForFile{path});
    // Compared before isFirst(), since the lock this editor already holds could make the new
    // instance look like a second start.
    if (m_instance && instance->requestChannel() == m_instance->requestChannel()) {
        return true; // the same file: the lock held is that one
    }
    if (!instance->isFirst()) {
        return false;
    }
    // Nothing held is given up until the new lock is won.
    m_listener.reset();
    m_instance = std::move(instance);
    m_listener = std::make_unique<ShowRequestListener>(m_instance->requestChannel(), m_display, m_show);
    return true;
}

ShowAnswer MenuFileLock::askHolderToShow(const QString &path, const QString &display, int timeoutMs)
{
    // Only its channel is used; the probe ends with the call.
    const SingleInstance probe(ProgramName, SingleInstance::ForFile{path});
    return RequestShow(probe.requestChannel(), display, timeoutMs);
}

} // namespace lumora
