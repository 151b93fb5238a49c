/*
 * Walks the medium's folders from the root and gathers what would go wrong in packing them or in
 * using their names under Windows. walk enters real folders only: it hands the entries of each to
 * checkCaseTwins, then each entry to checkName, and a link to linkFault instead of following it.
 * linkFault settles missing, outside and odd targets first and leaves the search for loops, the
 * costly part, to leadsBack for links to folders. The problems gather in m_problems, so a checker
 * serves one run.
 */
#include "medium/mediumtree.h"

#include "medium/mediumentry.h"
#include "medium/windowsname.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>

namespace lumora {

namespace {

// Links followed through folders that links name, at most, in looking for a way back.
constexpr int LinkHopBudget = 10000;

// A stretch of the path the pack walks: from a folder as a link names it, down to where the next
// link is taken.
struct Stretch {
    // Both ends are canonical paths. The pack is inside every folder on the way from `from` down
    // to `at`.
    QString from;
    QString at;
};

class TreeChecker {
  public:
    TreeChecker(const MediumPlace &place, const FolderNames &names)
        : m_place(place), m_names(names), m_canonicalRoot(QFileInfo(place.root).canonicalFilePath())
    {
    }

    QList<Problem> run()
    {
        walk(m_place.root);
        return m_problems;
    }

  private:
    void add(ProblemCode code, const QString &path, const QString &message)
    {
        m_problems.append(Problem{code, m_place.shown(path), 0, message});
    }
    void walk(const QString &folder);
    void checkName(const QFileInfo &entry);
    void checkCaseTwins(const QFileInfoList &entries);
    QString linkFault(const QFileInfo &link);
    bool leadsBack(QList<Stretch> &path, const QString &folder, int &budget) const;

    // The place and the names are held by reference and must outlive the checker.
    const MediumPlace &m_place;
    const FolderNames &m_names;
    // The targets of links are compared with this and not with the root as named, which may itself
    // be reached through a link.
    QString m_canonicalRoot;
    QList<Problem> m_problems;
};

void TreeChecker::walk(const QString &folder)
{
    const QDir dir(folder);
    QFileInfoList entries;
    for (const QString &name : m_names.of(folder))
        entries.append(QFileInfo(dir.filePath(name)));
    checkCaseTwins(entries);
    for (const QFileInfo &entry : entries) {
        checkName(entry);
        // This comes before isDir, which follows links: a link to a folder above it would
        // otherwise send the walk round without end.
        if (entry.isSymLink()) {
            if (const QString fault = linkFault(entry); !fault.isEmpty())
                add(ProblemCode::BadLink, entry.filePath(), fault);
            continue; // what it names is checked where it lies
        }
        if (entry.isDir()) {
            // Listing a folder takes the read permission, reaching its entries the execute
            // permission; without both the walk does not go in.
            if (!entry.isReadable() || !entry.isExecutable()) {
                add(ProblemCode::Unreadable, entry.filePath(),
                    QStringLiteral("the folder cannot be read, so pack cannot put it on the medium"));
            } else {
                walk(entry.filePath());
            }
        } else if (entry.isFile() && !entry.isReadable()) {
            add(ProblemCode::Unreadable, entry.filePath(),
                QStringLiteral("the file cannot be read, so pack cannot put it on the medium"));
        }
    }
}

void TreeChecker::checkName(const QFileInfo &entry)
{
    const QString name = entry.fileName();
    // size() counts UTF-16 units, so a character outside the basic plane counts as two. A name of
    // exactly 64 passes.
    if (name.size() > JolietNameLength) {
        add(ProblemCode::LongName, entry.filePath(),
            QStringLiteral("the name is %1 characters long; Joliet holds %2, so Windows would see it cut "
                           "short on a disc")
                .arg(name.size())
                .arg(JolietNameLength));
    }
    if (const QString fault = WindowsNameFault(name); !fault.isEmpty()) {
        add(ProblemCode::WindowsName, entry.filePath(),
            QStringLiteral("Windows cannot use this name: %1").arg(fault));
    }
}

// Windows holds one name of each spelling in a folder, letter case aside.
void TreeChecker::checkCaseTwins(const QFileInfoList &entries)
{
    QHash<QString, QStringList> spellings;
    // "Back.bmp" and "BACK.BMP" both go under "back.bmp". Each of them then gets a problem of its
    // own that names the other.
    for (const QFileInfo &entry : entries)
        spellings[entry.fileName().toCaseFolded()].append(entry.fileName());
    for (const QFileInfo &entry : entries) {
        const QStringList &twins = spellings.value(entry.fileName().toCaseFolded());
        if (twins.size() < 2)
            continue;
        QStringList others = twins;
        others.removeOne(entry.fileName());
        add(ProblemCode::WindowsName, entry.filePath(),
            QStringLiteral("Windows cannot use this name: it differs from %1 in the same folder only in "
                           "letter case, and Windows holds one of them")
                .arg(others.join(QLatin1String(", "))));
    }
}

// Why pack cannot put the link on the medium as what it names; empty when it can.
QString TreeChecker::linkFault(const QFileInfo &link)
{
    const QString target = link.symLinkTarget();
    // exists() is false both for a chain that ends at nothing and for one that goes round, so the
    // chain is followed by hand to tell them apart.
    if (!link.exists()) {
        QStringList seen{link.absoluteFilePath()};
        QFileInfo step(target);
        // With a -> b -> a, `seen` starts as a, takes in b, and the next step is a again: the loop
        // stops while `step` is still a link.
        while (step.isSymLink() && !seen.contains(step.absoluteFilePath())) {
            seen.append(step.absoluteFilePath());
            step = QFileInfo(step.symLinkTarget());
        }
        // Stopping on a link means a loop. A chain of more than 40 links is told the same way, as
        // Linux gives up following one that long.
        return step.isSymLink() || seen.size() > 40
                   ? QStringLiteral("the link loops: following it leads back to a link already followed")
                   : QStringLiteral("the link leads to %1, which does not exist").arg(target);
    }
    const QString canonical = link.canonicalFilePath();
    if (!LiesWithin(canonical, m_canonicalRoot)) {
        return QStringLiteral("the link leads to %1, outside the medium: the disc or stick would not hold it")
            .arg(canonical);
    }
    if (!link.isFile() && !link.isDir()) {
        return QStringLiteral("the link leads to %1, which is neither a file nor a folder")
            .arg(m_place.shown(canonical));
    }
    if (link.isDir()) {
        // The pack is already inside each folder from the root down to the one holding the link.
        // For a link /m/a/up to /m the stretch is /m to /m/a, and /m lies on it, so the first test
        // in leadsBack finds the loop.
        QList<Stretch> path{{m_canonicalRoot, QFileInfo(link.absolutePath()).canonicalFilePath()}};
        // Passed by reference, so the whole search shares it. Once it is spent no more links are
        // followed and the search ends without a loop.
        int budget = LinkHopBudget;
        if (leadsBack(path, canonical, budget)) {
            return QStringLiteral("the link loops: it leads to the folder %1, which holds the link itself "
                                  "or one that leads back, so the medium would hold itself without end")
                .arg(m_place.shown(canonical));
        }
    }
    return {};
}

// Whether walking into `folder` as pack walks (a folder a link names taken as that folder) comes
// back to a folder it is already in.
bool TreeChecker::leadsBack(QList<Stretch> &path, const QString &folder, int &budget) const
{
    for (const Stretch &stretch : path) {
        // True when `folder` lies on the way from `from` down to `at`. A folder beside that way,
        // such as /m/b for the stretch /m to /m/a, passes the first half but fails the second.
        if (LiesWithin(folder, stretch.from) && LiesWithin(stretch.at, folder))
            return true;
    }
    path.append({folder, folder});
    // Without FollowSymlinks the iterator lists a linked folder but does not go into it; only the
    // recursion below does, with its own stretch.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext() && budget > 0) {
        it.next();
        const QFileInfo entry = it.fileInfo();
        if (!entry.isSymLink() || !entry.isDir())
            continue;
        const QString next = entry.canonicalFilePath();
        // The pack does not follow a link that leaves the medium, so no loop can come through it.
        if (!LiesWithin(next, m_canonicalRoot))
            continue;
        --budget;
        // `at` moves to the folder of each link in turn before it is followed, so the stretch ends
        // where the pack would really be.
        path.last().at = QFileInfo(entry.absolutePath()).canonicalFilePath();
        if (leadsBack(path, next, budget))
            return true;
    }
    // Needed for the search to go on at the level above. After a find the path is not restored,
    // since each level returns at once.
    path.removeLast();
    return false;
}

} // namespace

QList<Problem> CheckMediumTree(const MediumPlace &place, const FolderNames &names)
{
    return TreeChecker(place, names).run();
}

} // namespace lumora
