#pragma once

#include <QChar>
#include <QString>

#include <optional>

namespace lumora::wizard {

// The six ways the command stage offers to make a button's command, in the order it lists them.
enum class CommandKind { File = 0, Directory = 1, Internet = 2, Exit = 3, SubMenu = 4, Typed = 5 };
inline constexpr int CommandKindCount = 6;

QString CommandKindCaption(CommandKind kind);

// The set-ups of the file locator for the kinds that use it.
QString LocatorCaption(CommandKind kind);
QString LocatorInstruction(CommandKind kind);
// The file list's pattern when a sub-menu is chosen, and what is said when it lists nothing.
QString SubMenuPattern();
QString NoSubMenuText();

// The internet address box.
QString InternetTitle();
QString InternetPrompt();
QString InternetProposal();

// What the wizard says when it has made a command.
QString CreatedCommandText();

// The command of a located file (`fileName` in the DOS folder `path`) or directory: the folder
// without a trailing "\", then "\" and the name (none for a directory). A target on the medium
// drops the drive ("\install\setup.exe"), one on C: keeps it as chosen ("X:\install\setup.exe").
QString LocatedCommand(CommandKind kind, const QString &path, const QString &fileName, bool targetOnMedium);

// What the locator or the address box answered (the locator's cancel as `cancelled`).
struct ComposeAnswer {
    bool cancelled = true;
    QString path;
    QString fileName; // the locator's name box; the address box's answer for an internet site
};

// The command that ComposeCommand puts into the command field for a kind and an answer, or
// nothing when the field keeps its command (cancelled, no name, the typed kind).
std::optional<QString> ComposedCommand(CommandKind kind, const ComposeAnswer &answer, bool targetOnMedium);

// Whether a file or directory the locator answered lies off the medium (on another drive than
// `mediumDrive`) while the command is meant for a target on the medium: such a command is not
// found on the disc.
bool LiesOutsideMedium(CommandKind kind, const ComposeAnswer &answer, bool targetOnMedium, QChar mediumDrive);
// The warning for it, naming the medium's root (native) and the command.
QString OutsideMediumText(const QString &mediumRoot, const QString &command);

// Moving a command between a target on the medium and one on C:.
enum class TargetChange { Unchanged, Changed, Unrecognised };
struct ConvertedCommand {
    TargetChange change = TargetChange::Unchanged;
    QString command;
    bool operator==(const ConvertedCommand &) const = default;
};
ConvertedCommand ConvertTarget(const QString &command, bool toMedium);
// "Could not change Command:" / "Unrecognised Command".
QString UnrecognisedCommandText();

} // namespace lumora::wizard
