/*
 * Turns what the user picked or typed for a button into its command, and holds the wording the
 * command stage shows around it. ComposedCommand decides whether an answer gives a command at all
 * and leaves files and directories to LocatedCommand, which drops the drive for a target on the
 * CD. LiesOutsideMedium follows the same conditions to tell when that dropped drive was not the
 * CD's. ConvertTarget later switches a finished command between the CD and drive C:. The functions
 * keep no state, so the caller passes in everything they need.
 */
#include "wizard/model/commandcomposer.h"

namespace lumora::wizard {

namespace {

const QString DirectoryInstruction = QStringLiteral(
    "Locate below the directory you wish to open. Once you have located the directory, then click \"OK\".");

// A drive's root comes as "D:\" and other folders without the final backslash; taking it off lets
// LocatedCommand add exactly one in both cases.
QString WithoutTrailingBackslash(const QString &path)
{
    return path.endsWith(u'\\') ? path.left(path.size() - 1) : path;
}

} // namespace

QString CommandKindCaption(CommandKind kind)
{
    switch (kind) {
    case CommandKind::File:
        return QStringLiteral("Start a Program, or Open a document.");
    case CommandKind::Directory:
        return QStringLiteral("Open a Directory in MS Explorer.");
    case CommandKind::Internet:
        return QStringLiteral("Open an Internet Site in the User's Browser.");
    case CommandKind::Exit:
        return QStringLiteral("Create an Exit button.");
    case CommandKind::SubMenu:
        return QStringLiteral("Open another Lumora Menu (a sub-menu).");
    case CommandKind::Typed:
        break;
    }
    return QStringLiteral("Use the command I specify below:");
}

QString LocatorCaption(CommandKind kind)
{
    switch (kind) {
    case CommandKind::File:
        return QStringLiteral("Open Document or Program...");
    case CommandKind::Directory:
        return QStringLiteral("Open Directory...");
    case CommandKind::SubMenu:
        return QStringLiteral("Open New Lumora Menu...");
    // The remaining kinds do not use the locator and get the general caption.
    default:
        break;
    }
    return QStringLiteral("File Location...");
}

QString LocatorInstruction(CommandKind kind)
{
    if (kind == CommandKind::File) {
        return QStringLiteral(
            "Locate below the program or file you wish to open. Once you have located the file, "
            "then click \"OK\".");
    }
    // The sub-menu's locator says the same as the directory's.
    return DirectoryInstruction;
}

QString SubMenuPattern()
{
    // Files found by this pattern begin with "lumo", which is how ConvertTarget recognises a
    // sub-menu; the two have to change together.
    return QStringLiteral("LUMO*.INI");
}

QString NoSubMenuText()
{
    return QStringLiteral(
        "No INI Files found in Current Directory\rPlease type the INI name and remember to\r"
        "Include it with the program.");
}

QString InternetTitle()
{
    return QStringLiteral("Open Internet Address");
}

QString InternetPrompt()
{
    return QStringLiteral(
        "Type the internet address you wish to enter. Please enter the full address, including "
        "page. E.G.:\r\rhttp://www.example.com/index.html");
}

QString InternetProposal()
{
    return QStringLiteral("http://www.example.org/index.html");
}

QString CreatedCommandText()
{
    return QStringLiteral(
        "Lumora Setup Wizard has created your\rcommand.\r\rPlease note that this command will "
        "be blank\rif you chose to create an Exit button.");
}

QString LocatedCommand(CommandKind kind, const QString &path, const QString &fileName, bool targetOnMedium)
{
    // A directory keeps the final backslash: "D:\docs" on the CD becomes "\docs\", and the root
    // "D:\" becomes "\".
    QString located = WithoutTrailingBackslash(path) + u'\\';
    if (kind == CommandKind::File) {
        located += fileName;
    }
    // Cuts two characters without looking at them, so the path must begin with a drive letter and
    // a colon.
    return targetOnMedium ? located.mid(2) : located;
}

// No value and an empty command differ: no value leaves the command field alone, while the empty
// string for an exit button replaces what it held.
std::optional<QString> ComposedCommand(CommandKind kind, const ComposeAnswer &answer, bool targetOnMedium)
{
    switch (kind) {
    case CommandKind::File:
        if (answer.cancelled || answer.fileName.isEmpty()) {
            return std::nullopt;
        }
        return LocatedCommand(kind, answer.path, answer.fileName, targetOnMedium);
    case CommandKind::Directory:
        if (answer.cancelled) {
            return std::nullopt;
        }
        return LocatedCommand(kind, answer.path, QString(), targetOnMedium);
    case CommandKind::Internet:
    case CommandKind::SubMenu:
        if (answer.cancelled || answer.fileName.isEmpty()) {
            return std::nullopt;
        }
        // Passed on as it was answered; a sub-menu's folder is left out, and the choice of target
        // plays no part.
        return answer.fileName;
    case CommandKind::Exit:
        return QString();
    case CommandKind::Typed:
        break;
    }
    return std::nullopt;
}

bool LiesOutsideMedium(CommandKind kind, const ComposeAnswer &answer, bool targetOnMedium, QChar mediumDrive)
{
    // Where ComposedCommand gives no command, or one without a folder, there is nothing to warn
    // about.
    if (!targetOnMedium || answer.cancelled ||
        (kind != CommandKind::File && kind != CommandKind::Directory)) {
        return false;
    }
    if (kind == CommandKind::File && answer.fileName.isEmpty()) {
        return false;
    }
    // Compared in upper case, so "d:\install" matches drive D. "C:\docs" does not, and neither
    // does an empty path.
    return answer.path.left(2).toUpper() != QString(mediumDrive.toUpper()) + u':';
}

QString OutsideMediumText(const QString &mediumRoot, const QString &command)
{
    // Both values go in with one arg call, so a "%2" inside a folder's name is not taken for a
    // placeholder.
    return QStringLiteral("What you picked lies outside the CD, whose root is\r%1\r\rThe command %2 will "
                          "not find it on the CD. Copy it onto the CD and pick it there, or choose \"My "
                          "command target will be on \"C:\" drive.\"")
        .arg(mediumRoot, command);
}

ConvertedCommand ConvertTarget(const QString &command, bool toMedium)
{
    // Internet addresses, sub-menus and exit buttons have no drive.
    const QString start = command.left(4).toLower();
    if (command.isEmpty() || start == QLatin1String("http") || start == QLatin1String("lumo")) {
        return {TargetChange::Unchanged, command};
    }
    if (toMedium) {
        if (command.left(2).toUpper() == QLatin1String("C:")) {
            // "C:\tools\a.exe" becomes "\tools\a.exe", and the branch below turns it back.
            return {TargetChange::Changed, command.mid(2)};
        }
    } else if (command.startsWith(u'\\')) {
        return {TargetChange::Changed, QStringLiteral("C:") + command};
    }
    // The command comes back untouched, for example one on drive X:, or one that already has the
    // form asked for.
    return {TargetChange::Unrecognised, command};
}

QString UnrecognisedCommandText()
{
    return QStringLiteral("Could not change Command:\rUnrecognised Command");
}

} // namespace lumora::wizard
