/*
 * Puts one saved menu through MenuLoader, with a folder and a window side that show and play
 * nothing, and turns the outcome into problems tied to lines of the file. MenuChecker::run judges
 * the header and the number of buttons, then passes the result to the checks of background,
 * commands and shortcuts, and to checkPlaces only when the menu loaded. Along the way m_found also
 * collects the sub-menus and fallback menus that the buttons lead to and whether a button exits.
 * Listings, menu bytes and decoded backgrounds come through the shared MediumFiles, so checking
 * many menus does not repeat that work.
 */
#include "medium/menucheck.h"

#include "core/buttoncommand.h"
#include "core/menuloader.h"
#include "core/menureader.h"
#include "core/minexitcontrol.h"
#include "core/playermessages.h"
#include "core/sharppicture.h"
#include "medium/commandtarget.h"
#include "platform/folderfiles.h"

#include <QFileInfo>
#include <algorithm>

namespace lumora {

namespace {

// Twips in a pixel at 96 dots per inch: 1440 / 96.
constexpr int Twipp = 15;
// A fixed screen of 15360 x 11520 twips, so that the findings do not hang on the screen of the
// machine that runs the check.
constexpr Size ScreenTwips{1024 * Twipp, 768 * Twipp};

// The lines of a menu file that the problems point at.
constexpr int HeaderLine = 1;
constexpr int BitmapLine = 3;
constexpr int MinExitLine = 11;
constexpr int TextAreaLine = 21;
// Lines count from 1 and buttons from 0. Every button takes RecordLines lines from here on, the
// caption first and the command right after it.
constexpr int FirstRecordLine = 26;
constexpr int RecordLines = 5;

int CaptionLine(int button)
{
    return FirstRecordLine + RecordLines * button;
}
int CommandLine(int button)
{
    return CaptionLine(button) + 1;
}

QString Qt16(const std::u16string &text)
{
    return QString::fromStdU16String(text);
}

// The window's side of loading: the messages the player would show.
class CheckingReactions : public LoadReactions {
  public:
    // Kept for run, which learns from the messages what the loader's outcome alone does not tell.
    void showMessage(const MessageText &message) override { messages.push_back(message); }
    void playMenuSound(const std::u16string &, bool) override {}
    void hideWindow() override {}
    void showBackground() override {}

    std::vector<MessageText> messages;
};

bool Said(const CheckingReactions &reactions, const MessageText &message)
{
    return std::find(reactions.messages.begin(), reactions.messages.end(), message) !=
           reactions.messages.end();
}

// The program directory as the Linux player reads it, its files read and its backgrounds decoded
// once for the whole check run.
class CheckingFolder : public ProgramFolder {
  public:
    // `files` is also the source of folder names for m_folder, so its lookups share the listings
    // of the whole run.
    CheckingFolder(const ProgramLocation &location, MediumFiles &files)
        : m_folder(location, files), m_files(files)
    {
    }

    std::vector<std::u16string> list(const std::u16string &pattern) const override
    {
        return m_folder.list(pattern);
    }
    bool exists(const std::u16string &name) const override { return m_folder.exists(name); }
    std::optional<std::string> read(const std::u16string &name) const override
    {
        // A name that is not there is turned away before pathOf is asked for its path, so nothing
        // is stored for it.
        if (!exists(name))
            return std::nullopt;
        // The lambda may capture by reference because menuBytes calls it, if at all, before
        // returning.
        return m_files.menuBytes(m_folder.pathOf(name), [&] { return m_folder.read(name); });
    }
    std::optional<Size> loadPicture(const std::u16string &name) override
    {
        if (!exists(name))
            return std::nullopt;
        // Only the Linux player's side of the verdict counts here. What Windows makes of the same
        // file is judged in checkBackground.
        return m_files.background(m_folder.pathOf(name)).decoded;
    }

  private:
    FolderFiles m_folder;
    MediumFiles &m_files;
};

// Reads the definition afresh from the file's bytes, so the answer does not depend on how far the
// loader came. A file that cannot be read counts as not having too many.
bool HasTooManyButtons(const ProgramFolder &folder, const std::u16string &name)
{
    const std::optional<std::string> bytes = folder.read(name);
    MenuDefinition menu;
    return bytes && ReadMenuDefinition(*bytes, menu, LineBreak::Cr).tooManyButtons;
}

QString Quoted(const QString &text)
{
    return u'"' + text + u'"';
}

QString ButtonName(const MenuButton &button, int index)
{
    // Shown counting from 1. The caption is filled in last, so a "%1" or "%2" inside it is left as
    // it is.
    return QStringLiteral("button %1 (%2)").arg(index + 1).arg(Quoted(Qt16(button.caption)));
}

class MenuChecker {
  public:
    MenuChecker(const MediumPlace &place, const QString &name, MediumFiles &files)
        : m_place(place), m_location(place.location()), m_file(place.shown(place.programDir + u'/' + name)),
          m_files(files)
    {
    }

    MenuFindings run(const QString &name, bool first);

  private:
    void add(ProblemCode code, int line, const QString &message)
    {
        const Problem problem{code, m_file, line, message};
        // The comparison takes in code, file, line and message, so different problems on the same
        // line all stay.
        if (!m_found.problems.contains(problem))
            m_found.problems.append(problem);
    }
    void checkBackground(const MenuDefinition &file, const PlayerMenu &menu);
    void checkSharpTwin(const QString &bitmap, const PlayerMenu &menu, Size background);
    void checkCommands(const MenuDefinition &file);
    void checkSubMenu(const MenuButton &button, int index);
    void checkShellTarget(const MenuButton &button, int index);
    void checkPlaces(const MenuDefinition &file, const PlayerMenu &menu);
    void checkShortcuts(const MenuDefinition &file);

    const MediumPlace &m_place;
    ProgramLocation m_location;
    QString m_file;
    MediumFiles &m_files;
    // Grows during run and is not reset, which is why CheckMenu makes a new checker for each menu.
    MenuFindings m_found;
};

// `first` is handed on to the loader. The order of the checks is also the order of the problems in
// the result.
MenuFindings MenuChecker::run(const QString &name, bool first)
{
    // The menus read and the backgrounds decoded as the Linux player reads and decodes them.
    CheckingFolder folder(m_location, m_files);
    CheckingReactions reactions;
    MenuLoader loader(m_location.dosDirectory().toStdU16String(), Twipp, ScreenTwips);
    const LoadOutcome outcome = loader.load(name.toStdU16String(), first, false, folder, reactions);
    // A refused header ends the check here; nothing after it is judged.
    if (outcome == LoadOutcome::UnloadAndEnd) {
        add(ProblemCode::BadHeader, HeaderLine,
            QStringLiteral("the player refuses this menu with \"%1\": its first line is not the header "
                           "that the editor or the wizard of this version writes")
                .arg(Qt16(WrongHeaderMessage().text)));
        return m_found;
    }
    m_found.shown = outcome == LoadOutcome::Loaded;
    // The definition as the loader read it, used for captions and commands. It is checked even
    // when the menu was not shown, so the author sees the other problems in the same run.
    const MenuDefinition &file = loader.file();
    // The limit is told after the background: a menu the player ends on for its background
    // first still has too many buttons.
    if (Said(reactions, ButtonLimitMessage()) || HasTooManyButtons(folder, name.toStdU16String())) {
        // As buttons count from 0, CaptionLine(MaxButtons) is the caption of the first button
        // beyond the limit.
        add(ProblemCode::TooManyButtons, CaptionLine(MaxButtons),
            QStringLiteral("more than %1 buttons: the player ends with \"%2\"")
                .arg(MaxButtons)
                .arg(Qt16(ButtonLimitMessage().text)));
    }
    checkBackground(file, loader.menu());
    checkCommands(file);
    checkShortcuts(file);
    // Button targets, sizes and the text area are taken from the loaded menu, so they are judged
    // only when loading went through.
    if (m_found.shown)
        checkPlaces(file, loader.menu());
    return m_found;
}

// Goes from the worst finding to the mildest and returns where the rest would have nothing to go
// on: without a file there is no picture, and without a decoded picture there is no size to hold
// the sharp twin against.
void MenuChecker::checkBackground(const MenuDefinition &file, const PlayerMenu &menu)
{
    const QString bitmap = Qt16(file.bitmap);
    // The file is looked up by the loaded menu's newLogo, while the messages quote the name as the
    // menu file has it.
    const TargetLookup lookup = LookUpTarget(m_location, Qt16(menu.newLogo), m_files);
    // A folder of that name, or a link out of the medium, ends here too; WhyNotOnMedium adds the
    // reason for the link and nothing for the folder.
    if (lookup.entry != EntryOnMedium::File) {
        add(ProblemCode::MissingBitmap, BitmapLine,
            QStringLiteral("the background %1 is not in the program directory%2")
                .arg(Quoted(bitmap), WhyNotOnMedium(lookup.entry)));
        return;
    }
    const BackgroundVerdict verdict = m_files.background(lookup.native);
    // The Linux player has failed at this point, so the Windows verdict only decides whether the
    // message blames one player or both.
    if (!verdict.decoded) {
        add(ProblemCode::MissingBitmap, BitmapLine,
            QStringLiteral("the background %1 cannot be decoded by %2")
                .arg(Quoted(bitmap), verdict.windows.readable ? QStringLiteral("the Linux player")
                                                              : QStringLiteral("either player")));
        return;
    }
    // No return here: the Linux player does show this picture, so letter case and the sharp twin
    // still matter.
    if (!verdict.windows.readable) {
        add(ProblemCode::BitmapNotBmp, BitmapLine,
            QStringLiteral("the Windows player cannot show the background %1: %2 (save it as a BMP file)")
                .arg(Quoted(bitmap), Qt16(verdict.windows.reason)));
    }
    if (lookup.caseDiffers) {
        add(ProblemCode::CaseMismatch, BitmapLine,
            QStringLiteral("the background %1 is found only as %2")
                .arg(Quoted(bitmap), Quoted(lookup.shownAs)));
    }
    // The size may be taken out of the optional because an undecoded picture has returned above.
    checkSharpTwin(bitmap, menu, *verdict.decoded);
}

// A sharp twin "back@2x.bmp" beside the background is drawn on screens scaled to 150 % or more,
// but only when it is exactly twice the background's width and height.
void MenuChecker::checkSharpTwin(const QString &bitmap, const PlayerMenu &menu, Size background)
{
    const QString twin = Qt16(SharpPictureName(bitmap.toStdU16String()));
    const TargetLookup lookup = LookUpTarget(m_location, Qt16(SharpPictureName(menu.newLogo)), m_files);
    // The twin is optional, so its absence is no problem.
    if (lookup.entry != EntryOnMedium::File)
        return;
    const std::optional<Size> size = m_files.background(lookup.native).decoded;
    // A background of 640 x 480 needs a twin of 1280 x 960. A twin that cannot be decoded has no
    // size and falls through to the problem below.
    if (size && IsSharpPictureSize(background, *size))
        return;
    const QString found = size ? QStringLiteral("%1 x %2").arg(size->width).arg(size->height)
                               : QStringLiteral("no picture the players decode");
    add(ProblemCode::HidpiSize, BitmapLine,
        QStringLiteral("the sharp background %1 is %2, not twice the %3 x %4 of %5: no player shows it")
            .arg(Quoted(twin), found)
            .arg(background.width)
            .arg(background.height)
            .arg(Quoted(bitmap)));
}

// Sorts each button by what its command does. Sub-menus and shell commands go to their own checks,
// and both an exit command and a shell command can set exitsItself.
void MenuChecker::checkCommands(const MenuDefinition &file)
{
    const std::u16string directory = m_location.dosDirectory().toStdU16String();
    for (int i = 0; i < int(file.buttons.size()); ++i) {
        const MenuButton &button = file.buttons[size_t(i)];
        switch (ClassifyCommand(button.command, directory).kind) {
        case CommandKind::Exit:
            m_found.exitsItself = true;
            break;
        case CommandKind::SubMenu:
            checkSubMenu(button, i);
            break;
        case CommandKind::Shell:
            // A button that opens something and has this flag counts as a way out of the menu,
            // just as an exit command does.
            if (button.exitFlag == 1)
                m_found.exitsItself = true;
            checkShellTarget(button, i);
            break;
        }
    }
}

void MenuChecker::checkSubMenu(const MenuButton &button, int index)
{
    const QString name = Qt16(button.command);
    // A command that is not a plain menu name is not searched for at all. `found` stays empty,
    // IsMediumFile answers false to that, and the button is told as naming a missing menu.
    const QString found =
        IsPlainMenuName(button.command) ? FindCaseInsensitive(m_place.programDir, name, m_files) : QString();
    // Stricter than finding the name: a folder, or a link that leads off the medium, is not a menu
    // either.
    if (!IsMediumFile(m_place.root, found)) {
        add(ProblemCode::MissingMenu, CommandLine(index),
            QStringLiteral("%1 names the sub-menu %2, which is not in the program directory (the player "
                           "ends with \"%3\")")
                .arg(ButtonName(button, index), Quoted(name), Qt16(MissingMenuMessage().text)));
        return;
    }
    const QString onDisk = QFileInfo(found).fileName();
    // The spelling on the disk is stored, so "Sub.ini" and "SUB.INI" in two buttons lead to one
    // menu name. The name may then stand in the list twice.
    m_found.subMenus.append(onDisk);
    if (onDisk != name) {
        add(ProblemCode::CaseMismatch, CommandLine(index),
            QStringLiteral("%1 names the sub-menu %2, found only as %3")
                .arg(ButtonName(button, index), Quoted(name), Quoted(onDisk)));
    }
}

void MenuChecker::checkShellTarget(const MenuButton &button, int index)
{
    const QString command = Qt16(button.command);
    // checkCommands used only the kind of the command; here its file part is needed, for the
    // target and for the fallback menu.
    const ClassifiedCommand classified =
        ClassifyCommand(button.command, m_location.dosDirectory().toStdU16String());
    const TargetVerdict verdict = JudgeCommandTarget(m_location, command, Qt16(classified.file), m_files);
    const QString who = ButtonName(button, index);
    // Only a target on the medium gets past the switch, so the lookup read below belongs to
    // something that was found.
    switch (verdict.kind) {
    case TargetKind::Address:
        return;
    case TargetKind::OffMedium:
        add(ProblemCode::OffMedium, CommandLine(index),
            QStringLiteral("%1 opens %2, %3: it depends on the user's machine")
                .arg(who, Quoted(command), verdict.detail));
        return;
    case TargetKind::Missing:
        add(ProblemCode::MissingTarget, CommandLine(index),
            QStringLiteral("%1 opens %2, which is not on the medium%3")
                .arg(who, Quoted(command), verdict.detail));
        return;
    case TargetKind::OnMedium:
        break;
    }
    if (verdict.lookup.caseDiffers) {
        add(ProblemCode::CaseMismatch, CommandLine(index),
            QStringLiteral("%1 opens %2, found only as %3")
                .arg(who, Quoted(command), Quoted(verdict.lookup.shownAs)));
    }
    // When nothing on the user's machine opens a file of its type, the player shows the menu named
    // after the type instead.
    const std::u16string fallback = FallbackMenuName(classified.file);
    // A folder opened by a button gives no fallback menu, and neither does a type whose name does
    // not make a plain menu name.
    if (QFileInfo(verdict.lookup.native).isFile() && IsPlainMenuName(fallback)) {
        const QString found = FindCaseInsensitive(m_place.programDir, Qt16(fallback), m_files);
        // A fallback menu that is not there is no problem in itself; it is just not added to the
        // menus to follow.
        if (!found.isEmpty() && QFileInfo(found).isFile())
            m_found.fallbacks.append(QFileInfo(found).fileName());
    }
}

// Shared edges count as within: on a background 9600 wide, a button at 9000 with a width of 600
// ends at 9600 and fits.
bool Within(const Rect &inner, const Rect &outer)
{
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

// Strict on all sides, so rectangles that merely touch do not overlap. A button starting at 9600
// on a background 9600 wide is therefore "wholly outside".
bool Overlaps(const Rect &a, const Rect &b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// How a place that is not within the background lies: "partly outside" or "wholly outside".
QString Outside(const Rect &inner, const Rect &outer)
{
    return Overlaps(inner, outer) ? QStringLiteral("partly outside") : QStringLiteral("wholly outside");
}

// Turns twips back into the pixels the author works in: 1500 is shown as 100.
QString Pixels(const Rect &twips)
{
    return QStringLiteral("%1,%2 %3 x %4 pixels")
        .arg(twips.left / Twipp)
        .arg(twips.top / Twipp)
        .arg(twips.width / Twipp)
        .arg(twips.height / Twipp);
}

// Compares everything in twips, the unit of the button targets and the text area, and goes back to
// pixels only for the messages.
void MenuChecker::checkPlaces(const MenuDefinition &file, const PlayerMenu &menu)
{
    // With no background size there is nothing to measure against.
    if (menu.background.width <= 0 || menu.background.height <= 0)
        return;
    // A background of 640 x 480 pixels becomes 9600 x 7200 twips.
    const Rect background{0, 0, menu.background.width * Twipp, menu.background.height * Twipp};
    const QString size = QStringLiteral("%1 x %2").arg(menu.background.width).arg(menu.background.height);
    for (int i = 0; i < int(menu.definition.buttons.size()); ++i) {
        const Point target = menu.targets[size_t(i)];
        // Each button has its own corner but all share one width and height. The same index picks
        // the target and, for the message, the caption in `file`.
        const Rect button{target.x, target.y, menu.buttonWide, menu.buttonHigh};
        if (!Within(button, background)) {
            add(ProblemCode::OffBitmap, CaptionLine(i),
                QStringLiteral("%1 at %2 lies %3 the %4 background")
                    .arg(ButtonName(file.buttons[size_t(i)], i), Pixels(button), Outside(button, background),
                         size));
        }
    }
    if (!Within(menu.textArea, background)) {
        add(ProblemCode::OffBitmap, TextAreaLine,
            QStringLiteral("the text area at %1 lies %2 the %3 background")
                .arg(Pixels(menu.textArea), Outside(menu.textArea, background), size));
    }
    // The corner is kept in pixels, unlike the text area, so it is scaled here along with the
    // control's fixed size.
    const Rect control{menu.definition.mnx1 * Twipp, menu.definition.mny1 * Twipp, MinExitWidth * Twipp,
                       MinExitHeight * Twipp};
    if (!Within(control, background)) {
        add(ProblemCode::OffBitmap, MinExitLine,
            QStringLiteral("the minimise/exit control at %1 lies %2 the %3 background")
                .arg(Pixels(control), Outside(control, background), size));
    }
}

// The letter after the first lone "&" of a caption ("&&" shows an ampersand), in lower case.
QChar Shortcut(const QString &caption)
{
    // Stops one short of the end because an "&" as the last character has no letter after it.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1].toLower();
        // Skips the second "&" of a pair, which would otherwise start a shortcut. In "Cut &&
        // &Paste" the pair is passed over and the next "&" gives "p".
        ++i;
    }
    // A null character stands for no shortcut; checkShortcuts tests for it.
    return {};
}

void MenuChecker::checkShortcuts(const MenuDefinition &file)
{
    for (int i = 0; i < int(file.buttons.size()); ++i) {
        const QChar key = Shortcut(Qt16(file.buttons[size_t(i)].caption));
        // Looks only at earlier buttons, so a clash is told once, at the later one. Without the
        // null test, two captions with no shortcut would count as sharing one.
        for (int j = 0; j < i && !key.isNull(); ++j) {
            if (Shortcut(Qt16(file.buttons[size_t(j)].caption)) != key)
                continue;
            add(ProblemCode::DuplicateShortcut, CaptionLine(i),
                QStringLiteral("%1 has the shortcut Alt+%2 of %3")
                    .arg(ButtonName(file.buttons[size_t(i)], i), key.toUpper(),
                         ButtonName(file.buttons[size_t(j)], j)));
            // Stops at the first match: when three buttons share a letter, the second and the
            // third each name the first.
            break;
        }
    }
}

} // namespace

MenuFindings CheckMenu(const MediumPlace &place, const QString &name, bool first, MediumFiles &files)
{
    return MenuChecker(place, name, files).run(name, first);
}

} // namespace lumora
