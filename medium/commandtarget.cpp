/*
 * Judges where the target of a menu command lies. JudgeCommandTarget first settles what the form
 * of `command` alone decides (network path, address, drive), and only then has LookUpTarget search
 * the medium for `file`; the outcome of that search picks between the remaining verdicts.
 */
#include "medium/commandtarget.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace lumora {

namespace {

bool HasDrive(const QString &path)
{
    // isLetter() also takes letters such as "é", so the limit of 0x80 keeps drives to A-Z in
    // either case. No slash is needed: "C:menu" has a drive too.
    return path.size() >= 2 && path[1] == u':' && path[0].isLetter() && path[0].unicode() < 0x80;
}

// "http:", "mailto:": a scheme has at least two letters; one letter before the colon is a drive.
bool IsAddress(const QString &command)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(command).hasMatch();
}

bool IsNetworkPath(const QString &command)
{
    return command.startsWith(QLatin1String("\\\\")) || command.startsWith(QLatin1String("//"));
}

bool IsBareName(const QString &command)
{
    return !command.contains(u'\\') && !command.contains(u'/') && !command.contains(u':');
}

// The path below the medium root as it is written, "." and ".." applied as on a drive.
QStringList SpelledComponents(const ProgramLocation &location, const QString &dosPath)
{
    QString rest = HasDrive(dosPath) ? dosPath.mid(2) : dosPath;
    rest.replace(u'\\', u'/');
    QStringList components;
    // A path without a leading slash starts in the program directory. When that is the medium root
    // itself, relativeFilePath gives ".", which must not become a component. From "Menu",
    // "..\Docs\.\a.pdf" becomes Docs, a.pdf.
    if (!rest.startsWith(u'/')) {
        const QString below = QDir(location.mediumRoot()).relativeFilePath(location.nativeDirectory());
        if (below != QLatin1String("."))
            components = below.split(u'/', Qt::SkipEmptyParts);
    }
    for (const QString &part : rest.split(u'/', Qt::SkipEmptyParts)) {
        if (part == QLatin1String("..")) {
            // At the root ".." has nothing to remove and stays there.
            components.isEmpty() ? void() : components.removeLast();
        } else if (part != QLatin1String(".")) {
            components.append(part);
        }
    }
    return components;
}

} // namespace

TargetLookup LookUpTarget(const ProgramLocation &location, const QString &dosPath, const FolderNames &names)
{
    TargetLookup lookup;
    lookup.native = location.nativePath(dosPath, names);
    lookup.found = !lookup.native.isEmpty() && QFileInfo::exists(lookup.native);
    if (!lookup.found)
        return lookup;
    lookup.entry = JudgeEntry(location.mediumRoot(), lookup.native);
    lookup.shownAs = QDir(location.mediumRoot()).relativeFilePath(lookup.native);
    // The comparison is exact: "docs\A.pdf" written in the root for Docs/a.pdf on the disk sets
    // the flag.
    lookup.caseDiffers = lookup.shownAs != SpelledComponents(location, dosPath).join(u'/');
    return lookup;
}

TargetVerdict JudgeCommandTarget(const ProgramLocation &location, const QString &command, const QString &file,
                                 const FolderNames &names)
{
    TargetVerdict verdict;
    if (IsNetworkPath(command)) {
        verdict.kind = TargetKind::OffMedium;
        verdict.detail = QStringLiteral("a network path");
        return verdict;
    }
    if (IsAddress(command)) {
        verdict.kind = TargetKind::Address;
        return verdict;
    }
    // Must come before the lookup, as SpelledComponents drops the drive. The medium's own drive is
    // refused too; only the wording differs.
    if (HasDrive(command)) {
        verdict.kind = TargetKind::OffMedium;
        const QChar drive = command[0].toUpper();
        verdict.detail = drive == location.drive()
                             ? QStringLiteral("a full path on drive %1: (the medium may have another letter "
                                              "there; begin it with \\ instead)")
                                   .arg(drive)
                             : QStringLiteral("a path on drive %1:").arg(drive);
        return verdict;
    }
    verdict.lookup = LookUpTarget(location, file, names);
    // `kind` starts as OnMedium, so returning here accepts the target.
    const EntryOnMedium entry = verdict.lookup.entry;
    if (entry == EntryOnMedium::File || entry == EntryOnMedium::Folder)
        return verdict;
    // Something exists at the path, but not as a file or folder of the medium; the detail says
    // why.
    if (verdict.lookup.found) {
        verdict.kind = TargetKind::Missing;
        verdict.detail = WhyNotOnMedium(entry);
        return verdict;
    }
    // Asked only after the lookup failed, so a command with a leading "/" that is found on the
    // medium has already been accepted.
    if (command.startsWith(u'/')) {
        verdict.kind = TargetKind::OffMedium;
        verdict.detail = QStringLiteral("a full path");
        return verdict;
    }
    verdict.kind = TargetKind::Missing;
    if (IsBareName(command)) {
        verdict.detail = QStringLiteral(" (nor in the program directory: the shell would look for it on "
                                        "the user's machine)");
    }
    return verdict;
}

} // namespace lumora
