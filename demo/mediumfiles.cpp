/*
 * Writes the text files of the demo medium: autorun.inf, the read-me, a shell script, the wrappers
 * that start the programs, and copies of the help pages. The public functions put together a path
 * and the bytes, and WriteFile does the writing for them all. Failure comes back as a plain false,
 * without a reason.
 */
#include "demo/mediumfiles.h"

#include "platform/atomicfile.h"

#include <QByteArray>
#include <QFile>

namespace lumora::demo {

namespace {

// Permissions are set once the file is in place, so false can also mean that the file was written
// but could not be made executable.
bool WriteFile(const QString &path, const QByteArray &bytes, bool executable = false)
{
    if (!WriteFileAtomically(path, bytes).ok)
        return false;
    if (!executable)
        return true;
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                           QFile::ExeOther);
}

// Makes one shell word of the text. A quote cannot stand inside single quotes, so each one closes
// the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
QByteArray ShellQuoted(const QString &text)
{
    QByteArray quoted = text.toUtf8();
    quoted.replace('\'', "'\\''");
    return '\'' + quoted + '\'';
}

} // namespace

bool WriteAutorunInf(const QString &mediumRoot)
{
    // Written as a Windows tool writes it: the file is read on Windows as much as here.
    return WriteFile(mediumRoot + QStringLiteral("/autorun.inf"),
                     "[autorun]\r\nopen=lumorun\\lumorun.exe\r\nlabel=Lumora Demo\r\n");
}

QByteArray ProgramWrapper(const char *what, const QString &programPath)
{
    // readlink -f follows symbolic links, so the folder is that of the wrapper itself even when it
    // is started through a link. exec puts the program in the shell's place, so its exit status
    // goes straight to the caller, and "$@" passes arguments with spaces unbroken.
    return QByteArray("#!/bin/sh\n# Starts the Lumora ") + what +
           " with this folder as its program directory.\n"
           "exec env LUMORA_PROGRAM_DIR=\"$(dirname \"$(readlink -f \"$0\")\")\" " +
           ShellQuoted(programPath) + " \"$@\"\n";
}

bool WritePlayerWrapper(const QString &programDir, const QString &playerPath)
{
    return WriteFile(programDir + QStringLiteral("/lumorun"), ProgramWrapper("player", playerPath), true);
}

bool WriteEditorWrapper(const QString &programDir, const QString &editorPath)
{
    return WriteFile(programDir + QStringLiteral("/lumopad"), ProgramWrapper("menu editor", editorPath),
                     true);
}

bool WriteWizardWrapper(const QString &programDir, const QString &wizardPath)
{
    return WriteFile(programDir + QStringLiteral("/lumoguide"), ProgramWrapper("setup wizard", wizardPath),
                     true);
}

namespace {

bool CopyHelp(const QString &helpPath, const QString &target)
{
    // The source is opened before the target is touched, so a help page that cannot be opened
    // leaves an existing target as it was.
    QFile help(helpPath);
    if (!help.open(QIODevice::ReadOnly))
        return false;
    return WriteFile(target, help.readAll());
}

} // namespace

bool CopyEditorHelp(const QString &programDir, const QString &helpPath)
{
    return CopyHelp(helpPath, programDir + QStringLiteral("/lumorun.html"));
}

bool CopyWizardHelp(const QString &programDir, const QString &helpPath)
{
    return CopyHelp(helpPath, programDir + QStringLiteral("/lumohelp.html"));
}

bool WriteHelloScript(const QString &path)
{
    // Under set -u a plain $DISPLAY would end the script when it is unset, hence the :- forms.
    // xmessage runs in the background, so the script ends without waiting for its window.
    const QByteArray script =
        "#!/bin/sh\n"
        "# Started by the demo menu with the argument \"--from %CD%\": shows what it received.\n"
        "set -eu\n"
        "message=\"hello.sh was started with $# argument(s): $*\n"
        "working directory: $(pwd)\"\n"
        "printf '%s\\n' \"$message\"\n"
        "printf '%s\\n' \"$message\" >>\"${TMPDIR:-/tmp}/lumora-demo-hello.log\"\n"
        "if [ -n \"${DISPLAY:-}\" ] && command -v xmessage >/dev/null 2>&1; then\n"
        "    xmessage -center -title \"Hello from the disc\" \"$message\" &\n"
        "fi\n";
    return WriteFile(path, script, true);
}

bool WriteReadme(const QString &path)
{
    return WriteFile(path, "Lumora demo disc\n"
                           "================\n"
                           "\n"
                           "This disc shows what a Lumora menu can do. Its player, lumorun, lies in\n"
                           "the folder lumorun/ beside its menus (lumorun.ini, lumo_02.ini), their\n"
                           "background pictures and five sounds. autorun.inf at the root names it.\n"
                           "\n"
                           "The buttons of the first menu open this file, the docs folder and a web\n"
                           "site, start a program from the disc with an argument, load a sub-menu\n"
                           "and end the menu.\n");
}

} // namespace lumora::demo
