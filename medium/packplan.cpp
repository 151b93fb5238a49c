/*
 * Works out what a medium still lacks before it can be written, and makes the text of the small
 * files among that. PlanPack drives the rest: it walks the medium, settles the label, then tests
 * for each start file in turn and adds the missing ones to the plan. The label is settled before
 * autorun.inf is made, because that text carries it. Native paths are made relative to the root,
 * then given backslashes for Windows or shell quotes for the autostart script. Nothing is written
 * or copied here: an added file holds either its bytes or the path to copy from.
 */
#include "medium/packplan.h"

#include "core/menureader.h"
#include "medium/autoruninf.h"
#include "medium/startfiles.h"
#include "platform/menufileread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <unistd.h>

namespace lumora {

namespace {

const QString WindowsPlayer = QStringLiteral("lumorun.exe");
const QString LinuxPlayer = QStringLiteral("lumorun-x11");

// True when `folder` holds a regular file of this name in whatever letter case. A folder of that
// name does not count, and a link is judged by what it leads to, since QFileInfo follows links.
bool HasFile(const QString &folder, const QString &name)
{
    const QString found = FindCaseInsensitive(folder, name);
    return !found.isEmpty() && QFileInfo(found).isFile();
}

// Takes the caption from lumorun.ini in the program directory, for when no label was asked for.
// Without a readable file the caption is empty, which FitVolumeLabel later turns into LUMORA.
QString FirstMenuCaption(const MediumPlace &place)
{
    QFile file;
    const int descriptor =
        OpenRegularFile(FindCaseInsensitive(place.programDir, QStringLiteral("lumorun.ini")));
    if (descriptor < 0 || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        // QFile takes charge of the descriptor only when its open succeeds, so after a failed open
        // it is closed here.
        if (descriptor >= 0)
            ::close(descriptor);
        return {};
    }
    MenuDefinition menu;
    ReadMenuDefinition(ReadMenuFileBytes(file), menu, LineBreak::Cr);
    return QString::fromStdU16String(menu.caption);
}

// With the root /mnt/cd, /mnt/cd/menu/lumorun.exe becomes menu/lumorun.exe. The root itself
// becomes ".", which the autostart script can use as a folder like any other.
QString BelowRoot(const MediumPlace &place, const QString &native)
{
    return QDir(place.root).relativeFilePath(native);
}

// Turns menu/disc.ico into menu\disc.ico. It works on a copy, as replace changes the string in
// place.
QString Dos(const QString &relative)
{
    QString path = relative;
    return path.replace(u'/', u'\\');
}

// An icon that Windows shows for the medium: the first .ico at the root, else in the program
// directory.
QString FindIcon(const MediumPlace &place)
{
    for (const QString &folder : {place.root, place.programDir}) {
        // Sorting by name keeps the choice of icon independent of the order in which the file
        // system lists the folder.
        const QStringList icons = QDir(folder).entryList({QStringLiteral("*.ico"), QStringLiteral("*.ICO")},
                                                         QDir::Files, QDir::Name);
        if (!icons.isEmpty())
            return BelowRoot(place, folder + u'/' + icons.first());
    }
    return {};
}

// Expects a label that FitVolumeLabel has been through: its capitals, digits and "_" pass through
// Latin-1 unchanged. The player goes by its constant name even if the medium spells it in other
// letter cases, because Windows does not tell them apart.
QByteArray AutorunInfText(const MediumPlace &place, const QString &label)
{
    QByteArray text = "[autorun]\r\n";
    text += "open=" +
            AutorunOpenValue(Dos(BelowRoot(place, place.programDir + u'/' + WindowsPlayer))).toLatin1() +
            "\r\n";
    text += "label=" + label.toLatin1() + "\r\n";
    if (const QString icon = FindIcon(place); !icon.isEmpty())
        text += "icon=" + Dos(icon).toLatin1() + "\r\n";
    return text;
}

// Makes one shell word of any text. Nothing is special between single quotes except the quote
// itself, so each one closes the quoting, adds an escaped quote and opens it again: it's becomes
// 'it'\''s'.
QByteArray ShellQuoted(const QString &text)
{
    QByteArray quoted = text.toUtf8();
    quoted.replace('\'', "'\\''");
    return '\'' + quoted + '\'';
}

// The Linux player of the program directory under the name it has there, in whatever letter case:
// the medium's file system, Rock Ridge's, tells letter cases apart.
QString LinuxPlayerName(const MediumPlace &place)
{
    const QString found = FindCaseInsensitive(place.programDir, LinuxPlayer);
    return found.isEmpty() ? LinuxPlayer : QFileInfo(found).fileName();
}

// Builds the script from fixed text and two quoted names, the program directory and the Linux
// player in it. Each exec replaces the shell, so a later step is reached only when no earlier
// player was started; the message at the end is for when none was, and says more if the medium's
// own player is there but cannot run.
QByteArray AutostartText(const MediumPlace &place)
{
    const QByteArray programDir = ShellQuoted(BelowRoot(place, place.programDir));
    // The script finds its own folder first, links followed, so it works wherever the medium is
    // mounted. A quoted name follows directly on a quoted variable, and the shell joins the two
    // into one word.
    return "#!/bin/sh\n"
           "# Shows the menu of this medium (a desktop asks before it runs this file when the medium is\n"
           "# mounted): with the player the medium carries for Linux where it can run, else with the\n"
           "# Lumora player installed on this computer.\n"
           "medium=$(dirname \"$(readlink -f \"$0\")\")\n"
           "LUMORA_PROGRAM_DIR=\"$medium\"/" +
           programDir +
           "\n"
           "export LUMORA_PROGRAM_DIR\n"
           "# The medium's player needs an X display (X11, or Xwayland in a Wayland session). Asked for\n"
           "# its version first, it shows whether this computer has the libraries it links.\n"
           "player=\"$LUMORA_PROGRAM_DIR\"/" +
           ShellQuoted(LinuxPlayerName(place)) +
           "\n"
           "if [ -n \"$DISPLAY\" ] && [ -x \"$player\" ] && \"$player\" --version >/dev/null 2>&1; then\n"
           "    cd \"$LUMORA_PROGRAM_DIR\" && exec \"$player\"\n"
           "fi\n"
           "if command -v lumorun >/dev/null 2>&1; then\n"
           "    exec lumorun\n"
           "fi\n"
           "if [ -x \"$LUMORA_PROGRAM_DIR/lumorun\" ]; then\n"
           "    exec \"$LUMORA_PROGRAM_DIR/lumorun\"\n"
           "fi\n"
           "# Started from a desktop, standard error goes nowhere the user looks: the desktop's\n"
           "# message or notification tool tells it, the first one installed.\n"
           "title='Lumora is not installed'\n"
           "text=\"This medium's menu needs the Lumora player, lumorun, which is not installed on this \"\\\n"
           "\"computer. Install the package lumora (the player, with Qt 6, and SDL 2 for the sounds), \"\\\n"
           "\"then open the medium again.\"\n"
           "if [ -x \"$player\" ]; then\n"
           "    text=\"$text The player this medium carries for Linux cannot run here: it needs an X11 or "
           "\"\\\n"
           "\"Xwayland desktop with libX11, fontconfig and FreeType.\"\n"
           "fi\n"
           "echo \"$title: $text\" >&2\n"
           "if [ -n \"$DISPLAY$WAYLAND_DISPLAY\" ]; then\n"
           "    if command -v zenity >/dev/null 2>&1; then\n"
           "        zenity --error --title=\"$title\" --text=\"$text\"\n"
           "    elif command -v kdialog >/dev/null 2>&1; then\n"
           "        kdialog --title \"$title\" --error \"$text\"\n"
           "    elif [ -n \"$DISPLAY\" ] && command -v xmessage >/dev/null 2>&1; then\n"
           "        { echo \"$title\"; echo; echo \"$text\" | fold -s -w 64 || echo \"$text\"; } 2>/dev/null "
           "|\n"
           "            xmessage -center -title \"$title\" -file -\n"
           "    elif command -v notify-send >/dev/null 2>&1; then\n"
           "        notify-send --urgency=critical \"$title\" \"$text\"\n"
           "    fi\n"
           "fi\n"
           "exit 1\n";
}

} // namespace

// Works through the text character by character: "Été 2004!" becomes ETE_2004, and "Straße"
// becomes STRA_E, as ß has no single capital.
QString FitVolumeLabel(const QString &wanted)
{
    // Decomposition splits an accented letter into its base letter and a combining mark, so that
    // the loop can drop the mark and keep the letter.
    const QString plain = wanted.normalized(QString::NormalizationForm_KD);
    QString label;
    for (const QChar c : plain) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        const QChar upper = c.toUpper();
        const bool kept = (upper >= u'A' && upper <= u'Z') || (upper >= u'0' && upper <= u'9');
        if (kept) {
            label += upper;
        } else if (!label.isEmpty() && !label.endsWith(u'_')) {
            // One "_" stands for a whole run of other characters, and none is put at the start.
            label += u'_';
        }
    }
    // Cutting comes before trimming, because the cut itself can leave a "_" at the end: fifteen
    // letters, a space and one more letter are cut right after the "_".
    label.truncate(LongestVolumeLabel);
    while (label.endsWith(u'_'))
        label.chop(1);
    return label.isEmpty() ? QStringLiteral("LUMORA") : label;
}

QString FindWindowsPlayer()
{
    const QString installed =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/lumora/windows/") + WindowsPlayer;
    // The first path that is a file wins, so a player from the build goes before an installed one.
    // cleanPath then takes the ".." out of the installed path.
    for (const QString &path : {QStringLiteral(LUMORA_BUILD_WINDOWS_PLAYER), installed}) {
        if (QFileInfo(path).isFile())
            return QDir::cleanPath(path);
    }
    return {};
}

QString FindLinuxPlayer()
{
    const QString installed =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/lumora/") + LinuxPlayer;
    for (const QString &path : {QStringLiteral(LUMORA_BUILD_LINUX_PLAYER), installed}) {
        if (!path.isEmpty() && QFileInfo(path).isFile())
            return QDir::cleanPath(path);
    }
    return {};
}

// A missing player is handled by how much the medium depends on it: without one for Windows the
// plan is not ok, without one for Linux it only gets a warning. Problems of the walk stay in
// `sources` and do not change `ok`, so a caller has to look at both.
PackPlan PlanPack(const MediumPlace &place, const QString &label)
{
    PackPlan plan = Succeeded<PackPlan>();
    plan.sources = WalkMedium(place.root);
    plan.label = FitVolumeLabel(label.isEmpty() ? FirstMenuCaption(place) : label);
    if (place.autorun.isEmpty()) {
        plan.added.append(
            AddedFile{QStringLiteral("autorun.inf"), AutorunInfText(place, plan.label), {}, false});
    }
    if (!HasFile(place.programDir, WindowsPlayer)) {
        const QString player = FindWindowsPlayer();
        if (player.isEmpty()) {
            // The planning goes on after this, so the plan also shows what else would be added.
            plan.ok = false;
            plan.error = QStringLiteral("the program directory has no lumorun.exe, and there is none to put "
                                        "there (build with mingw-w64 installed, or install Lumora)");
        } else {
            plan.added.append(
                AddedFile{BelowRoot(place, place.programDir + u'/' + WindowsPlayer), {}, player, false});
        }
    }
    if (!HasFile(place.programDir, LinuxPlayer)) {
        const QString player = FindLinuxPlayer();
        if (player.isEmpty()) {
            plan.warnings.append(QStringLiteral(
                "the program directory has no lumorun-x11, and there is none to put there: on Linux the "
                "medium starts only where Lumora is installed (build lumorun-x11, or install Lumora)"));
        } else {
            // Marked executable, unlike the Windows player, because the autostart script tests for
            // that permission before it runs the file.
            plan.added.append(
                AddedFile{BelowRoot(place, place.programDir + u'/' + LinuxPlayer), {}, player, true});
        }
    }
    // Any one of the accepted names will do, so a script the author made is kept; only without one
    // is the first name of the list added.
    const bool hasAutostart =
        std::any_of(std::begin(AutostartNames), std::end(AutostartNames),
                    [&](const char *name) { return HasFile(place.root, QLatin1String(name)); });
    if (!hasAutostart)
        plan.added.append(AddedFile{QLatin1String(AutostartNames[0]), AutostartText(place), {}, true});
    plan.startFiles = StartFiles(place);
    return plan;
}

} // namespace lumora
