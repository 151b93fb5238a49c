#include "core/menuloader.h"

#include "core/buttoncommand.h"
#include "core/layout.h"
#include "core/menuheader.h"
#include "core/menureader.h"

#include <algorithm>
#include <cmath>

namespace lumora {

namespace {

constexpr int SmallestPixelValue = -32768;
constexpr int LargestPixelValue = 32767;

// BTop and BLeft are taken rounded down; a value that a 16-bit whole number cannot hold keeps the
// old one. The test is on the rounded value, so -32768 and 32767.9 are both in range.
int RoundedDownTwips(double pixels, int twipp, int previousTwips)
{
    if (!std::isfinite(pixels))
        return previousTwips;
    const double whole = std::floor(pixels);
    if (whole < SmallestPixelValue || whole > LargestPixelValue)
        return previousTwips;
    return int(whole) * twipp;
}

// The text area's left and top are set on their own; its width and its height each only when
// they are not negative, as a control refuses a negative size and keeps the one it had.
Rect TextAreaRect(const MenuDefinition &f, int twipp, const Rect &previous)
{
    const TextEdges &edges = f.textArea;
    Rect area{edges.left * twipp, edges.top * twipp, previous.width, previous.height};
    const int width = edges.right * twipp - area.left;
    const int height = edges.bottom * twipp - area.top;
    if (width >= 0)
        area.width = width;
    if (height >= 0)
        area.height = height;
    return area;
}

int ColourComponent(int value)
{
    return std::clamp(value, 0, 255);
}

} // namespace

MenuLoader::MenuLoader(std::u16string dosProgramDirectory, int twipp, Size screenTwips)
    : m_directory(std::move(dosProgramDirectory)), m_twipp(twipp), m_screen(screenTwips)
{
}

std::u16string MenuLoader::programPath(const std::u16string &name) const
{
    std::u16string path = m_directory;
    if (path.empty() || path.back() != u'\\')
        path += u'\\';
    return path + name;
}

void MenuLoader::setWindowTopLeft(Point topLeft)
{
    m_menu.window.left = topLeft.x;
    m_menu.window.top = topLeft.y;
}

LoadOutcome MenuLoader::load(const std::u16string &menuName, bool firstLoad, bool menuSounds,
                             ProgramFolder &folder, LoadReactions &reactions)
{
    // A sub-menu is a file of the program directory; a name that climbs out of it is not one.
    if (!IsPlainMenuName(menuName) || !folder.exists(menuName)) {
        reactions.showMessage(MissingMenuMessage());
        return LoadOutcome::EndProgram;
    }
    // An empty or unreadable file has no header: it is refused, not taken for the last menu.
    m_file.header.clear();
    if (const std::optional<std::string> bytes = folder.read(menuName))
        m_tooManyButtons = ReadMenuDefinition(*bytes, m_file, LineBreak::Cr).tooManyButtons;
    if (!IsAcceptedHeader(m_file.header)) {
        reactions.hideWindow();
        reactions.showMessage(WrongHeaderMessage());
        return LoadOutcome::UnloadAndEnd;
    }
    applySettings();
    const Size oldBackground = m_menu.background;
    if (!loadBackground(firstLoad, folder, reactions))
        return LoadOutcome::EndProgram;
    if (menuSounds)
        reactions.playMenuSound(u"change.wav", true);
    if (m_tooManyButtons) {
        reactions.showMessage(ButtonLimitMessage());
        return LoadOutcome::EndProgram;
    }
    readButtons();
    placeWindow(oldBackground);
    return LoadOutcome::Loaded;
}

void MenuLoader::applySettings()
{
    const MenuDefinition &f = m_file;
    PlayerMenu &m = m_menu;
    const double shownPoints = m.definition.look.points;
    std::vector<MenuButton> shownButtons = std::move(m.definition.buttons);
    m.oldPos = m.definition.displayPos;
    m.definition = f;
    m.definition.buttons = std::move(shownButtons); // replaced once the bitmap has loaded
    m.newLogo = programPath(f.bitmap);
    m.buttonGap = f.buttonGap * m_twipp;
    m.buttonWide = f.buttonWide * m_twipp;
    m.buttonHigh = f.buttonHigh * m_twipp;
    m.bTop = RoundedDownTwips(f.bTop, m_twipp, m.bTop);
    m.bLeft = RoundedDownTwips(f.bLeft, m_twipp, m.bLeft);
    TextLook &look = m.definition.look;
    if (!IsUsableFontSize(f.look.points))
        look.points = shownPoints;
    look.red = ColourComponent(f.look.red);
    look.green = ColourComponent(f.look.green);
    look.blue = ColourComponent(f.look.blue);
    m.textArea = TextAreaRect(f, m_twipp, m.textArea);
    m.animation = AnimationFromListIndex(f.animation);
}

bool MenuLoader::loadBackground(bool firstLoad, ProgramFolder &folder, LoadReactions &reactions)
{
    // The message names the bitmap by its path (NewLogo); the folder finds it by the menu's name.
    const bool present = folder.exists(m_file.bitmap);
    if (present) {
        if (const std::optional<Size> pixels = folder.loadPicture(m_file.bitmap)) {
            m_menu.background = *pixels;
            reactions.showBackground();
            return true;
        }
    }
    // A bitmap that cannot be decoded keeps the previous picture; at start-up there is none, and a
    // window without a picture would have no size at all, so it counts as missing there.
    if (!present || firstLoad)
        reactions.showMessage(MissingBitmapMessage(m_menu.newLogo));
    return !firstLoad;
}

void MenuLoader::readButtons()
{
    const char16_t drive = m_directory.empty() ? u'C' : m_directory.front();
    const int count = int(std::min<size_t>(m_file.buttons.size(), MaxButtons));
    const std::vector<Point> targets = ColumnOrRow(Point{m_menu.bLeft, m_menu.bTop}, m_menu.buttonSize(),
                                                   m_menu.buttonGap, m_menu.definition.alignVal, count);
    m_menu.definition.buttons.clear();
    for (int i = 0; i < count; ++i) {
        MenuButton button = m_file.buttons[size_t(i)];
        button.argument = ReplaceCdDrive(button.argument, drive);
        m_menu.definition.buttons.push_back(std::move(button));
    }
    m_menu.targets = targets;
}

void MenuLoader::placeWindow(Size oldBackground)
{
    const Size size{m_menu.background.width * m_twipp, m_menu.background.height * m_twipp};
    const bool unchanged =
        m_menu.background == oldBackground && m_menu.definition.displayPos == m_menu.oldPos;
    const Point topLeft = unchanged ? Point{m_menu.window.left, m_menu.window.top}
                                    : WindowPlace(m_menu.definition.displayPos, m_screen, size);
    m_menu.window = Rect{topLeft.x, topLeft.y, size.width, size.height};
}

} // namespace lumora
