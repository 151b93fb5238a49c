/*
 * Works out a medium's root and program directory from either of the two folders. LocateMedium
 * looks up from a program directory, or down from a root, first through autorun.inf and then
 * through the subfolders; MediumOfProgramDirectory only looks up, and does not refuse. Both clean
 * the path first, and a result is built by Place, which looks for autorun.inf in the chosen root.
 * MediumPlace::shown later turns native paths back into the author's way of naming them.
 */
#include "medium/mediumplace.h"

#include "medium/autoruninf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lumora {

namespace {

const QString FirstMenu = QStringLiteral("lumorun.ini");
const QString StartupInfo = QStringLiteral("autorun.inf");

// Works on the text of the path: "." and ".." are folded, but links stay as they were named, so
// the result is not a canonical path.
QString Clean(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The file of that name in `folder`, in whatever letter case it was written; empty if none.
QString FileIn(const QString &folder, const QString &name)
{
    const QString found = FindCaseInsensitive(folder, name);
    return !found.isEmpty() && QFileInfo(found).isFile() ? found : QString();
}

bool HoldsFirstMenu(const QString &folder)
{
    return !FileIn(folder, FirstMenu).isEmpty();
}

QString AncestorWithStartupInfo(const QString &folder)
{
    QDir dir(folder);
    // The climb comes before the first test, so an autorun.inf in `folder` itself does not count.
    // cdUp fails at the top of the file system, which ends the loop.
    while (dir.cdUp()) {
        if (!FileIn(dir.path(), StartupInfo).isEmpty())
            return dir.path();
    }
    return {};
}

// The folder of the program that autorun.inf starts, when it holds the first menu.
QString ProgramDirFromAutorun(const QString &root, const QString &autorun)
{
    QFile file(autorun);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString program = FindAutorunProgram(root, ParseAutorunInf(file.read(64 * 1024)).open).program;
    program.replace(u'\\', u'/');
    const qsizetype slash = program.lastIndexOf(u'/');
    // Without a folder before its name the program lies in the root itself and gives no program
    // directory. "Player/run.exe" has its slash at 6, which leaves "Player".
    if (slash <= 0)
        return {};
    const QString folder = FindCaseInsensitive(root, program.left(slash));
    return !folder.isEmpty() && QFileInfo(folder).isDir() && HoldsFirstMenu(folder) ? Clean(folder)
                                                                                    : QString();
}

QString SubfolderWithFirstMenu(const QString &root)
{
    // One level deep only, and sorted, so that of several folders with a first menu the same one
    // is picked on each run.
    const QStringList folders = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : folders) {
        if (HoldsFirstMenu(root + u'/' + name))
            return Clean(root + u'/' + name);
    }
    return {};
}

MediumPlace Place(const QString &named, const QString &root, const QString &programDir)
{
    return MediumPlace{named, root, programDir, FileIn(root, StartupInfo)};
}

// Has the return type of LocateMedium, so that a refusal there is a single return statement;
// `whyNot` may be null.
std::optional<MediumPlace> Refuse(QString *whyNot, const QString &reason)
{
    if (whyNot)
        *whyNot = reason;
    return std::nullopt;
}

} // namespace

ProgramLocation MediumPlace::location() const
{
    return ProgramLocation::ForDirectory(programDir, root, root == QLatin1String("/") ? u'C' : u'D');
}

QString MediumPlace::shown(const QString &nativePath) const
{
    // With `named` "disc/Player" and the root /work/disc, the relative path is "..", so namedRoot
    // becomes "disc" and /work/disc/Player/a.bmp is shown as "disc/Player/a.bmp". When namedRoot
    // is "." the path below the root is shown bare.
    QString namedRoot = QDir::cleanPath(named + u'/' + QDir(Clean(named)).relativeFilePath(root));
    const QString below = QDir(root).relativeFilePath(nativePath);
    if (below == QLatin1String("."))
        return namedRoot;
    return namedRoot == QLatin1String(".") ? below : QDir::cleanPath(namedRoot + u'/' + below);
}

std::optional<MediumPlace> LocateMedium(const QString &folder, QString *whyNot)
{
    const QString path = Clean(folder);
    if (!QFileInfo(path).isDir())
        return Refuse(whyNot, QStringLiteral("%1 is not a folder").arg(folder));
    const bool hasStartupInfo = !FileIn(path, StartupInfo).isEmpty();
    if (HoldsFirstMenu(path)) {
        if (hasStartupInfo) {
            return Refuse(whyNot, QStringLiteral("%1 holds both autorun.inf and lumorun.ini: the player does "
                                                 "not run from a medium's root; put it and its files in a "
                                                 "folder of their own")
                                      .arg(folder));
        }
        // With no autorun.inf above, the parent serves as the root.
        const QString root = AncestorWithStartupInfo(path);
        return Place(folder, root.isEmpty() ? Clean(path + QStringLiteral("/..")) : Clean(root), path);
    }
    QString programDir;
    if (hasStartupInfo)
        programDir = ProgramDirFromAutorun(path, FileIn(path, StartupInfo));
    // Also reached when autorun.inf is there but cannot be read, or names no folder that holds the
    // first menu.
    if (programDir.isEmpty())
        programDir = SubfolderWithFirstMenu(path);
    if (programDir.isEmpty()) {
        return Refuse(whyNot, QStringLiteral("%1 is not a medium: neither it nor a folder in it holds "
                                             "lumorun.ini")
                                  .arg(folder));
    }
    return Place(folder, path, programDir);
}

// Unlike LocateMedium it does not ask for a lumorun.ini. `named` gets the absolute path, so
// problems are shown with absolute paths.
MediumPlace MediumOfProgramDirectory(const QString &programDir)
{
    const QString path = Clean(programDir);
    const QString root = AncestorWithStartupInfo(path);
    return Place(path, root.isEmpty() ? Clean(path + QStringLiteral("/..")) : Clean(root), path);
}

} // namespace lumora
