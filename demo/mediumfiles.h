#pragma once

#include <QString>

namespace lumora::demo {

// The small text files of the demo medium beside the menus, pictures and sounds.
bool WriteAutorunInf(const QString &mediumRoot);
// The player's name on the medium: a wrapper that starts the built player with this folder as
// its program directory, so the medium works straight from the build tree.
bool WritePlayerWrapper(const QString &programDir, const QString &playerPath);
// The editor's name beside the player, the same kind of wrapper: an author edits the medium's
// menus in place.
bool WriteEditorWrapper(const QString &programDir, const QString &editorPath);
// The editor's help page beside it, where F1 and "View Help" look for it.
bool CopyEditorHelp(const QString &programDir, const QString &helpPath);
// The setup wizard beside them, the same kind of wrapper, with its help page where F1 finds it.
bool WriteWizardWrapper(const QString &programDir, const QString &wizardPath);
bool CopyWizardHelp(const QString &programDir, const QString &helpPath);
// The program the "Run a program" button starts: it shows and logs what it was given.
bool WriteHelloScript(const QString &path);
bool WriteReadme(const QString &path);

} // namespace lumora::demo
