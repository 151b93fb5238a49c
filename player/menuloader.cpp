#include "player/menuloader.h"

#include "core/buttoncommand.h"
#include "core/layout.h"
#include "core/menureader.h"
#include "core/menuheader.h"
#include "platform/menufileread.h"
#include "view/coreconvert.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <cmath>

namespace lumora {

namespace {

constexpr double SmallestPixelValue = -32768;
constexpr double LargestPixelValue = 32767;

// Lines 4 to 10 are taken rounded down; a value whose whole part a 16-bit number cannot hold
// keeps the old one. The rounding comes first: -32768 and 32767.9 are in range.
int RoundedDownTwips(double pixels, int twipp, int previousTwips)
{
    const double whole = std::floor(pixels);
    if (!std::isfinite(whole) || whole < SmallestPixelValue || whole > LargestPixelValue)
        return previousTwips;
    return int(whole) * twipp;
}

// The text area's left and top are set on their own; its width and its height each only when
// they are not negative, as a control refuses a negative size and keeps the one it had.
QRect TextAreaRect(const MenuDefinition &f, int twipp, const QRect &previous)
{
    QRect area(QPoint(f.ftx1 * twipp, f.fty1 * twipp), previous.size());
    const int width = f.ftx2 * twipp - area.left();
    const int height = f.fty2 * twipp - area.top();
    if (width >= 0)
        area.setWidth(width);
    if (height >= 0)
        area.setHeight(height);
    return area;
}

int ColourComponent(int value)
{
    return std::clamp(value, 0, 255);
}

QImage ReadBitmap(const QString &nativePath)
{
    // Media are authored with BMP backgrounds; anything else Qt reads is welcome too.
    QImageReader bmp(nativePath, "bmp");
    QImage image = bmp.read();
    if (!image.isNull())
        return image;
    QImageReader any(nativePath);
    any.setDecideFormatFromContent(true);
    return any.read();
}

} // namespace

Message PlayerMessage(const QString &text, MessageIcon icon)
{
    return Message{QStringLiteral("Lumora"), text, icon, MessageButtons::Ok};
}

bool IsRootDirectory(const QString &dosDirectory)
{
    return dosDirectory.size() < 4;
}

Message RootDirectoryMessage(const QString &dosDirectory)
{
    return Message{QStringLiteral("Current Directory Sensed as: ") + dosDirectory,
                   QStringLiteral("This Software is not designed to run from the Root Directory\r"
                                  "Please place the program and its files in a subdirectory and try again"),
                   MessageIcon::Stop, MessageButtons::Ok};
}

std::optional<Message> ProgramDirectoryRefusal(const ProgramLocation &location)
{
    if (IsRootDirectory(location.dosDirectory()))
        return RootDirectoryMessage(location.dosDirectory());
    if (!location.hasDosForm()) {
        return PlayerMessage(QStringLiteral("This Software cannot run from a folder whose name holds a backslash:\r\n")
                                 + location.nativeDirectory()
                                 + QStringLiteral("\r\nPlease place the program and its files in another folder "
                                                  "and try again"),
                             MessageIcon::Stop);
    }
    return std::nullopt;
}

MenuLoader::MenuLoader(const ProgramLocation &location, int twipp, QSize screenTwips)
    : m_location(location), m_twipp(twipp), m_screen(screenTwips)
{
    m_menu.font = QFont(QStringLiteral("Arial"));
    m_menu.font.setPointSizeF(8.25);
}

QString MenuLoader::programPath(const QString &name) const
{
    QString directory = m_location.dosDirectory();
    if (!directory.endsWith(QLatin1Char('\\')))
        directory += QLatin1Char('\\');
    return directory + name;
}

LoadOutcome MenuLoader::load(const QString &menuName, bool firstLoad, bool menuSounds, LoaderHost &host)
{
    // A sub-menu is a file of the program directory; a name that climbs out of it is not one.
    const QString path = programPath(menuName);
    if (!IsPlainMenuName(ToCore(menuName)) || !m_location.fileExists(path)) {
        host.showMessage(PlayerMessage(QStringLiteral("That INI File does not exist...")));
        return LoadOutcome::EndProgram;
    }
    if (!readFile(path) || !IsAcceptedHeader(m_file.header)) {
        host.hideWindow();
        host.showMessage(PlayerMessage(QStringLiteral("Incorrect INI Version. Exiting...")));
        return LoadOutcome::UnloadAndEnd;
    }
    applySettings();
    const QSize oldBackground = m_menu.background.size();
    if (!loadBackground(firstLoad, host))
        return LoadOutcome::EndProgram;
    if (menuSounds)
        host.playMenuSound(QStringLiteral("change.wav"), true);
    if (m_tooManyButtons) {
        host.showMessage(
            PlayerMessage(QStringLiteral("No more than 20 buttons allowed. Please define fewer and restart")));
        return LoadOutcome::EndProgram;
    }
    readButtons();
    placeWindow(oldBackground);
    return LoadOutcome::Loaded;
}

bool MenuLoader::readFile(const QString &dosPath)
{
    // An empty or unreadable file has no header: it is refused, not taken for the last menu.
    m_file.header.clear();
    QFile file(m_location.nativePath(dosPath));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    m_tooManyButtons = ReadMenuDefinition(ReadMenuFileBytes(file), m_file, LineBreak::Cr).tooManyButtons;
    return true;
}

void MenuLoader::applySettings()
{
    const MenuDefinition &f = m_file;
    PlayerMenu &m = m_menu;
    m.caption = ToQt(f.caption);
    m.newLogo = programPath(ToQt(f.bitmap));
    m.oldPos = m.displayPos;
    m.displayPos = f.displayPos;
    m.buttonGap = f.buttonGap * m_twipp;
    m.buttonWide = f.buttonWide * m_twipp;
    m.buttonHigh = f.buttonHigh * m_twipp;
    m.bTop = RoundedDownTwips(f.bTop, m_twipp, m.bTop);
    m.bLeft = RoundedDownTwips(f.bLeft, m_twipp, m.bLeft);
    m.alignVal = f.alignVal;
    m.mnx1 = f.mnx1;
    m.mny1 = f.mny1;
    m.defText = ToQt(f.defText);
    if (f.fontSize > 0 && f.fontSize <= 1000)
        m.font.setPointSizeF(f.fontSize);
    m.font.setBold(f.bold);
    m.font.setItalic(f.italic);
    m.font.setUnderline(f.underline);
    m.textColour = QColor(ColourComponent(f.msgR), ColourComponent(f.msgG), ColourComponent(f.msgB));
    m.textArea = TextAreaRect(f, m_twipp, m.textArea);
    m.animation = AnimationFromListIndex(f.animation);
}

bool MenuLoader::loadBackground(bool firstLoad, LoaderHost &host)
{
    const bool present = m_location.fileExists(m_menu.newLogo);
    const QImage image = present ? bitmap(m_location.nativePath(m_menu.newLogo)) : QImage();
    if (!image.isNull()) {
        m_menu.background = image;
        host.showBackground(image);
        return true;
    }
    // A bitmap that cannot be decoded keeps the previous picture; at start-up there is none, and a
    // window without a picture would have no size at all, so it counts as missing there.
    if (!present || firstLoad) {
        host.showMessage(PlayerMessage(QStringLiteral("Logo image: \r\n") + m_menu.newLogo
                                       + QStringLiteral("\r\n is missing, background image cannot be set...")));
    }
    return !firstLoad;
}

// Start-up reads the same menu twice, and sub-menus often share a background: a bitmap file that
// has not changed since it was decoded is not decoded again.
QImage MenuLoader::bitmap(const QString &nativePath)
{
    const QFileInfo info(nativePath);
    const BitmapStamp stamp{info.absoluteFilePath(), info.size(), info.lastModified()};
    if (stamp == m_bitmapStamp && !m_menu.background.isNull())
        return m_menu.background;
    QImage image = ReadBitmap(nativePath);
    m_bitmapStamp = image.isNull() ? BitmapStamp{} : stamp;
    return image;
}

void MenuLoader::readButtons()
{
    const QChar drive = m_location.dosDirectory().at(0);
    const QList<QPoint> targets =
        ToQt(ColumnOrRow(Point{m_menu.bLeft, m_menu.bTop}, ToCore(m_menu.buttonSize()), m_menu.buttonGap,
                         m_menu.alignVal, int(m_file.buttons.size())));
    m_menu.buttons.clear();
    for (std::size_t i = 0; i < m_file.buttons.size() && i < std::size_t(MaxButtons); ++i) {
        const MenuButton &b = m_file.buttons[i];
        m_menu.buttons.append(PlayerButton{ToQt(b.caption), ToQt(b.command), b.exitFlag,
                                           ToQt(ReplaceCdDrive(b.argument, drive.unicode())),
                                           ToQt(b.description), targets.value(qsizetype(i))});
    }
}

void MenuLoader::placeWindow(QSize oldBackground)
{
    const QSize size = m_menu.background.size() * m_twipp;
    const bool unchanged = m_menu.background.size() == oldBackground && m_menu.displayPos == m_menu.oldPos;
    const QPoint topLeft = unchanged ? m_menu.window.topLeft()
                                     : ToQt(WindowPlace(m_menu.displayPos, ToCore(m_screen), ToCore(size)));
    m_menu.window = QRect(topLeft, size);
}

} // namespace lumora
