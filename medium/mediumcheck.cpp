/*
 * Checks a medium's menus, sounds, autorun.inf and file tree, and gathers what is wrong into one
 * report. The menus are walked outwards from the first one, which fills a graph of where each
 * leads; the search for menus without a way out then runs on that graph. The walk also lists the
 * menus it reached in the report, and the last step compares the program folder with that list, so
 * it has to run after the walk. A single menu can also be checked alone, without a walk.
 */
#include "medium/mediumcheck.h"

#include "core/playermessages.h"
#include "medium/autoruninf.h"
#include "medium/mediumentry.h"
#include "medium/mediumfiles.h"
#include "medium/mediumtree.h"
#include "medium/menucheck.h"
#include "medium/soundcheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace lumora {

namespace {

const QString FirstMenu = QStringLiteral("lumorun.ini");

// Compared without regard to case, so LUMORUN.INI is the first menu too.
bool IsFirstMenu(const QString &name)
{
    return name.compare(FirstMenu, Qt::CaseInsensitive) == 0;
}

// The menus of the medium as the player can reach them, and where each leads.
struct MenuGraph {
    // In the order they were reached, spelled as first met; the other three members hold
    // lower-case names.
    QStringList order;
    QHash<QString, QStringList> leadsTo; // lower-case name -> lower-case names
    QSet<QString> exitsItself;
    // Only these are asked for a way out.
    QSet<QString> shown;
};

void Walk(const MediumPlace &place, const QString &first, MediumFiles &files, MediumReport &report,
          MenuGraph &graph)
{
    QStringList queue{first};
    // A name is marked when it is queued, not when it is taken out, so menus that lead to each
    // other end the walk, and Lumo1.ini and LUMO1.INI are checked once.
    QSet<QString> seen{first.toLower()};
    while (!queue.isEmpty()) {
        const QString name = queue.takeFirst();
        const QString key = name.toLower();
        const MenuFindings found = CheckMenu(place, name, IsFirstMenu(name), files);
        graph.order.append(name);
        report.menus.append(name);
        report.problems.append(found.problems);
        if (found.exitsItself)
            graph.exitsItself.insert(key);
        if (found.shown)
            graph.shown.insert(key);
        for (const QString &next : found.subMenus + found.fallbacks) {
            // Noted even when the menu was seen before: a link back to an earlier menu may be the
            // only way out of this one.
            graph.leadsTo[key].append(next.toLower());
            if (!seen.contains(next.toLower())) {
                seen.insert(next.toLower());
                queue.append(next);
            }
        }
    }
}

// `start` must be lower-case, like the graph's keys. The start itself counts, then whatever can be
// reached from it: with a leading to b and b to c, an exit in c is enough for a. Two menus that
// lead only to each other, neither with an exit, give false once both were seen.
bool HasWayOut(const MenuGraph &graph, const QString &start)
{
    QStringList queue{start};
    QSet<QString> seen{start};
    while (!queue.isEmpty()) {
        const QString key = queue.takeFirst();
        if (graph.exitsItself.contains(key))
            return true;
        for (const QString &next : graph.leadsTo.value(key)) {
            if (!seen.contains(next)) {
                seen.insert(next);
                queue.append(next);
            }
        }
    }
    return false;
}

void CheckWaysOut(const MediumPlace &place, const MenuGraph &graph, MediumReport &report)
{
    for (const QString &name : graph.order) {
        // A menu that is not shown gets no report of its own, but a way out may still lead through
        // it.
        if (graph.shown.contains(name.toLower()) && !HasWayOut(graph, name.toLower())) {
            report.problems.append(
                Problem{ProblemCode::NoExit, place.shown(place.programDir + u'/' + name), 0,
                        QStringLiteral("no way out of this menu: no exit button, no button "
                                       "with the exit flag, and no sub-menu that has one")});
        }
    }
}

// What lies at the root under the name autorun.inf, when it is not a file of the medium.
QString AutorunInTheWay(const MediumPlace &place, const FolderNames &names)
{
    const QString found = FindCaseInsensitive(place.root, QStringLiteral("autorun.inf"), names);
    if (found.isEmpty())
        return {};
    switch (JudgeEntry(place.root, found)) {
    case EntryOnMedium::Folder:
        return QStringLiteral("a folder");
    case EntryOnMedium::NotFileOrFolder:
        return QStringLiteral("neither a file nor a folder");
    case EntryOnMedium::Missing:
        return QStringLiteral("a link that leads nowhere");
    case EntryOnMedium::Outside:
        return QStringLiteral("a link that leads outside the medium");
    case EntryOnMedium::File:
        break;
    }
    // The same answer as for a name not found, so the caller reports autorun.inf as missing.
    return {};
}

void CheckAutorun(const MediumPlace &place, const FolderNames &names, MediumReport &report)
{
    if (place.autorun.isEmpty()) {
        if (const QString what = AutorunInTheWay(place, names); !what.isEmpty()) {
            report.problems.append(Problem{
                ProblemCode::AutorunNotFile,
                place.shown(FindCaseInsensitive(place.root, QStringLiteral("autorun.inf"), names)), 0,
                QStringLiteral("autorun.inf is %1, not a file: Windows does not start the menu, and pack "
                               "cannot write one in its place (remove or rename it)")
                    .arg(what)});
            // One report is enough: the one below would promise that pack writes the file, which
            // it cannot do here.
            return;
        }
        report.problems.append(
            Problem{ProblemCode::AutorunMissing, place.shown(place.root), 0,
                    QStringLiteral("no autorun.inf at the medium's root: Windows does not start "
                                   "the menu by itself (lumotool pack writes one)")});
        return;
    }
    QFile file(place.autorun);
    // At most 64 KiB are read; a file that cannot be opened is parsed as if it were empty.
    const AutorunInf inf =
        ParseAutorunInf(file.open(QIODevice::ReadOnly) ? file.read(64 * 1024) : QByteArray());
    const AutorunStart start = FindAutorunProgram(place.root, inf.open);
    if (!start.native.isEmpty())
        return;
    const QString message =
        start.program.isEmpty()
            ? QStringLiteral("autorun.inf names no program to start (no open= line in its [autorun] section)")
            : QStringLiteral("autorun.inf starts %1, which is not on the medium").arg(start.program);
    // The code is the same as for an absent autorun.inf; the path, line and message tell the cases
    // apart.
    report.problems.append(
        Problem{ProblemCode::AutorunMissing, place.shown(place.autorun), inf.openLine, message});
}

void CheckUnreachable(const MediumPlace &place, const FolderNames &names, MediumReport &report)
{
    // With no first menu nothing was walked, this stays empty, and each sub-menu file in the
    // folder is reported.
    QSet<QString> reached;
    for (const QString &name : report.menus)
        reached.insert(name.toLower());
    for (const QString &name : names.of(place.programDir)) {
        if (!QFileInfo(place.programDir + u'/' + name).isFile())
            continue;
        // The first menu's name fits this pattern too, but the walk has listed it. Other .ini
        // files, such as setup.ini, are passed over.
        const bool subMenuName = name.startsWith(QLatin1String("lumo"), Qt::CaseInsensitive) &&
                                 name.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive);
        if (subMenuName && !reached.contains(name.toLower())) {
            report.problems.append(Problem{ProblemCode::UnreachableMenu,
                                           place.shown(place.programDir + u'/' + name), 0,
                                           QStringLiteral("no menu reaches this menu")});
        }
    }
}

} // namespace

MediumReport CheckMedium(const MediumPlace &place, const FolderNames &disk)
{
    MediumFiles files(disk);
    MediumReport report;
    report.medium = place.named;
    const QString first = FindCaseInsensitive(place.programDir, FirstMenu, files);
    MenuGraph graph;
    // A folder of that name counts as missing too. Only the walk and the search for ways out are
    // skipped then; the other checks still run.
    if (first.isEmpty() || !QFileInfo(first).isFile()) {
        report.problems.append(
            Problem{ProblemCode::MissingMenu, place.shown(place.programDir + u'/' + FirstMenu), 0,
                    QStringLiteral("the first menu is missing: the player ends with \"%1\"")
                        .arg(QString::fromStdU16String(MissingMenuMessage().text))});
    } else {
        Walk(place, QFileInfo(first).fileName(), files, report, graph);
        CheckWaysOut(place, graph, report);
    }
    report.problems.append(CheckSounds(place, files));
    CheckAutorun(place, files, report);
    report.problems.append(CheckMediumTree(place, files));
    CheckUnreachable(place, files, report);
    return report;
}

// Sub-menus are not followed here, so the searches for ways out and for unreachable menus do not
// run.
QList<Problem> CheckSavedMenu(const QString &programDir, const QString &menuName)
{
    MediumFiles files;
    return CheckMenu(MediumOfProgramDirectory(programDir), menuName, IsFirstMenu(menuName), files).problems;
}

} // namespace lumora
