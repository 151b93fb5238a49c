#include "medium/folderlayout.h"

#include "platform/folderhandle.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <future>
#include <memory>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

namespace lumora {

namespace {

using Kind = EntryStamp::Kind;

// Written files take their names in batches: one write-out of the file system for many files
// costs what one write-out per file would cost each (on a stick, most of the time of a copy).
constexpr std::size_t BatchFiles = 20000;
constexpr int64_t BatchBytes = int64_t(1) << 30;

struct PlannedFile {
    QByteArray name;
    EntryStamp stamp;                 // of the medium's file when it was first read
    const AddedFile *added = nullptr; // what pack adds, in place of a file of the medium
};

struct PlannedFolder {
    QByteArray name;
    bool onMedium = true; // false: a folder only pack's added files need
    std::vector<PlannedFile> files;
    std::vector<PlannedFolder> folders;
};

QByteArray Joined(const QByteArray &below, const QByteArray &name)
{
    if (below.isEmpty() || name.isEmpty())
        return below + name;
    return below + '/' + name;
}

int64_t FloorDivided(int64_t value, int64_t by)
{
    const int64_t quotient = value / by;
    return (value % by != 0 && value < 0) ? quotient - 1 : quotient;
}

// The medium read whole before anything is written: a file or folder that cannot be read fails
// the layout with the stick untouched.
class MediumWalk {
  public:
    explicit MediumWalk(QByteArray root) : m_root(std::move(root)) {}

    bool read(PlannedFolder &top, QString &error)
    {
        const FolderHandle folder = FolderHandle::Open(m_root, &error);
        if (!folder.isOpen()) {
            error = QStringLiteral("cannot read %1: %2").arg(ShownName(m_root), error);
            return false;
        }
        return readFolder(folder, {}, top, error);
    }

  private:
    QString shown(const QByteArray &below) const { return ShownName(Joined(m_root, below)); }

    bool fail(QString &error, const QByteArray &below, const QString &why) const
    {
        error = QStringLiteral("cannot read %1: %2").arg(shown(below), why);
        return false;
    }

    bool readFolder(const FolderHandle &folder, const QByteArray &below, PlannedFolder &into, QString &error)
    {
        const EntryStamp self = StampOf(folder.descriptor());
        const std::pair<uint64_t, uint64_t> identity{self.device, self.inode};
        if (std::find(m_ancestors.begin(), m_ancestors.end(), identity) != m_ancestors.end())
            return fail(error, below, QStringLiteral("a link that leads back into a folder above it"));
        std::vector<QByteArray> names;
        if (!folder.list(names, &error))
            return fail(error, below, error);
        std::sort(names.begin(), names.end());
        m_ancestors.push_back(identity);
        for (const QByteArray &name : names) {
            if (!readEntry(folder, below, name, into, error))
                return false;
        }
        m_ancestors.pop_back();
        return true;
    }

    // A link inside the medium stands for what it names: a stick holds no links.
    bool readEntry(const FolderHandle &folder, const QByteArray &below, const QByteArray &name,
                   PlannedFolder &into, QString &error)
    {
        const QByteArray path = Joined(below, name);
        const EntryStamp stamp = folder.stat(name, true, &error);
        if (stamp.kind == Kind::None) {
            const bool link = folder.stat(name, false).kind == Kind::Link;
            return fail(error, path,
                        link              ? QStringLiteral("a link that leads nowhere")
                        : error.isEmpty() ? QStringLiteral("it is gone")
                                          : error);
        }
        if (stamp.kind == Kind::Folder) {
            const FolderHandle inside = folder.openFolder(name, true, &error);
            if (!inside.isOpen())
                return fail(error, path, error);
            into.folders.push_back(PlannedFolder{name, true, {}, {}});
            return readFolder(inside, path, into.folders.back(), error);
        }
        if (stamp.kind != Kind::File)
            return true; // a FIFO or a device is no file of the medium
        if (!folder.canRead(name, &error))
            return fail(error, path, error);
        into.files.push_back(PlannedFile{name, stamp, nullptr});
        return true;
    }

    QByteArray m_root;
    std::vector<std::pair<uint64_t, uint64_t>> m_ancestors;
};

// Pack's added files go where their paths say, in place of a file of that name.
void AddPlanned(PlannedFolder &top, const AddedFile &added)
{
    QList<QByteArray> parts = QFile::encodeName(added.path).split('/');
    const QByteArray name = parts.takeLast();
    PlannedFolder *folder = &top;
    for (const QByteArray &part : parts) {
        auto found = std::find_if(folder->folders.begin(), folder->folders.end(),
                                  [&](const PlannedFolder &f) { return f.name == part; });
        if (found == folder->folders.end()) {
            folder->folders.push_back(PlannedFolder{part, false, {}, {}});
            found = folder->folders.end() - 1;
        }
        folder = &*found;
    }
    auto &files = folder->files;
    files.erase(
        std::remove_if(files.begin(), files.end(), [&](const PlannedFile &f) { return f.name == name; }),
        files.end());
    files.push_back(PlannedFile{name, {}, &added});
}

// A file written under its temporary name, waiting for the write-out before it takes its own.
struct Pending {
    std::shared_ptr<const FolderHandle> folder;
    QByteArray temporary;
    QByteArray name;
    QByteArray below;
    uint64_t device = 0;
    int unnamed = -1; // a file with no name yet, held open until it gets one; else `temporary` names it
};

class Layout {
  public:
    Layout(const QString &root, const QString &folder, const LayoutOptions &options, LayoutResult &result)
        : m_root(QFile::encodeName(root)), m_folder(QFile::encodeName(folder)), m_options(options),
          m_result(result)
    {
    }

    ~Layout()
    {
        if (m_inFlight.valid())
            m_inFlight.wait();
        Discard(m_pending);
    }

    bool run(const PlannedFolder &top)
    {
        QString error;
        auto folder = std::make_shared<const FolderHandle>(FolderHandle::MakeAndOpen(m_folder, &error));
        if (!folder->isOpen())
            return fail(QStringLiteral("cannot make the folder %1: %2").arg(ShownName(m_folder), error));
        m_granularityNs = folder->timeGranularityNs();
        const FolderHandle medium = FolderHandle::Open(m_root, &error);
        if (!medium.isOpen())
            return fail(QStringLiteral("cannot read %1: %2").arg(ShownName(m_root), error));
        return layFolder(top, &medium, folder, {}) && flush(true);
    }

  private:
    bool fail(const QString &error)
    {
        m_result.error = error;
        return false;
    }

    QString there(const QByteArray &below) const { return ShownName(Joined(m_folder, below)); }
    QString onMedium(const QByteArray &below) const { return ShownName(Joined(m_root, below)); }

    bool layFolder(const PlannedFolder &plan, const FolderHandle *medium,
                   const std::shared_ptr<const FolderHandle> &folder, const QByteArray &below)
    {
        QString error;
        std::vector<QByteArray> listed;
        if (!folder->list(listed, &error))
            return fail(QStringLiteral("cannot read %1: %2").arg(there(below), error));
        for (const PlannedFile &file : plan.files) {
            if (!layFile(file, medium, folder, Joined(below, file.name)))
                return false;
        }
        for (const PlannedFolder &inside : plan.folders) {
            if (!laySubfolder(inside, medium, *folder, below))
                return false;
        }
        return sortOutLeftovers(plan, *folder, below, listed);
    }

    bool laySubfolder(const PlannedFolder &plan, const FolderHandle *medium, const FolderHandle &folder,
                      const QByteArray &below)
    {
        QString error;
        const QByteArray path = Joined(below, plan.name);
        const EntryStamp stamp = folder.stat(plan.name, false);
        if (stamp.kind != Kind::Folder) {
            // A link there is replaced by the folder, never followed out of the stick.
            if (stamp.kind != Kind::None && !folder.remove(plan.name, &error))
                return fail(QStringLiteral("cannot replace %1: %2").arg(there(path), error));
            if (!folder.makeFolder(plan.name, &error))
                return fail(QStringLiteral("cannot make the folder %1: %2").arg(there(path), error));
        }
        auto inside = std::make_shared<const FolderHandle>(folder.openFolder(plan.name, false, &error));
        if (!inside->isOpen())
            return fail(QStringLiteral("cannot open the folder %1: %2").arg(there(path), error));
        FolderHandle source;
        if (plan.onMedium) {
            source = medium->openFolder(plan.name, true, &error);
            if (!source.isOpen())
                return fail(QStringLiteral("cannot read %1: %2").arg(onMedium(path), error));
        }
        return layFolder(plan, plan.onMedium ? &source : nullptr, inside, path);
    }

    bool layFile(const PlannedFile &file, const FolderHandle *medium,
                 const std::shared_ptr<const FolderHandle> &folder, const QByteArray &below)
    {
        ++m_result.files;
        QString error;
        const EntryStamp present = folder->stat(file.name, false, &error);
        if (present.kind == Kind::None && !error.isEmpty())
            return fail(QStringLiteral("cannot read %1: %2").arg(there(below), error));
        if (present.kind == Kind::Folder) {
            if (!m_options.removeLeftovers) {
                return fail(
                    QStringLiteral("%1 is a folder where the medium has a file (--delete replaces it)")
                        .arg(there(below)));
            }
            if (!folder->remove(file.name, &error))
                return fail(QStringLiteral("cannot remove %1: %2").arg(there(below), error));
        } else if (present.kind == Kind::File && isInPlace(file, *folder, present)) {
            return true;
        }
        m_nameIsFree = present.kind == Kind::None;
        const bool fromBytes = file.added && file.added->source.isEmpty();
        const bool written =
            fromBytes ? writeAdded(*file.added, folder, file.name, below) : copy(file, medium, folder, below);
        if (!written)
            return false;
        m_result.copied.append(ShownName(below));
        if (present.kind == Kind::File || present.kind == Kind::Link || present.kind == Kind::Other)
            m_result.replaced.append(ShownName(below));
        return true;
    }

    bool isInPlace(const PlannedFile &file, const FolderHandle &folder, const EntryStamp &present) const
    {
        if (!file.added)
            return IsSameFile({file.stamp.size, file.stamp.modifiedNs}, {present.size, present.modifiedNs},
                              m_granularityNs);
        if (!file.added->source.isEmpty()) {
            const EntryStamp source = addedSourceStamp(*file.added);
            return IsSameFile({source.size, source.modifiedNs}, {present.size, present.modifiedNs},
                              m_granularityNs);
        }
        if (present.size != file.added->bytes.size())
            return false;
        QFile existing;
        EntryStamp opened;
        const int descriptor = folder.openFileToRead(file.name, false, opened, nullptr);
        return descriptor >= 0 && existing.open(descriptor, QIODevice::ReadOnly, QFile::AutoCloseHandle) &&
               existing.readAll() == file.added->bytes;
    }

    static EntryStamp addedSourceStamp(const AddedFile &added)
    {
        const QFileInfo source(added.source);
        const FolderHandle folder = FolderHandle::Open(QFile::encodeName(source.absolutePath()), nullptr);
        return folder.isOpen() ? folder.stat(QFile::encodeName(source.fileName()), true) : EntryStamp{};
    }

    // The medium's file (or the Windows player pack adds), read to its end and checked against
    // what it was when the medium was first read.
    bool copy(const PlannedFile &file, const FolderHandle *medium,
              const std::shared_ptr<const FolderHandle> &folder, const QByteArray &below)
    {
        QString error;
        FolderHandle addedFolder;
        QByteArray name = file.name;
        QString shown = onMedium(below);
        EntryStamp planned = file.stamp;
        if (file.added) {
            const QFileInfo source(file.added->source);
            addedFolder = FolderHandle::Open(QFile::encodeName(source.absolutePath()), &error);
            name = QFile::encodeName(source.fileName());
            shown = source.absoluteFilePath();
            planned = addedSourceStamp(*file.added);
            medium = &addedFolder;
        }
        EntryStamp opened;
        const int from = medium && medium->isOpen() ? medium->openFileToRead(name, true, opened, &error) : -1;
        if (from < 0)
            return fail(QStringLiteral("cannot read %1: %2").arg(shown, error));
        const bool copied = copyOpen(from, opened, planned, shown, folder, file.name, below);
        CloseChecked(from, nullptr);
        return copied;
    }

    bool copyOpen(int from, const EntryStamp &opened, const EntryStamp &planned, const QString &shown,
                  const std::shared_ptr<const FolderHandle> &folder, const QByteArray &name,
                  const QByteArray &below)
    {
        auto unchanged = [&](const EntryStamp &now) {
            return now.size == planned.size && now.modifiedNs == planned.modifiedNs;
        };
        if (!unchanged(opened))
            return fail(QStringLiteral("%1 changed while the medium was packed").arg(shown));
        QString error;
        const int to = startPending(folder, name, below, error);
        if (to < 0)
            return fail(QStringLiteral("cannot write %1: %2").arg(there(below), error));
        int64_t read = 0;
        bool reading = false;
        if (!CopyBytes(from, to, read, reading, &error)) {
            CloseChecked(to, nullptr);
            return fail(reading ? QStringLiteral("cannot read %1: %2").arg(shown, error)
                                : QStringLiteral("cannot write %1: %2").arg(there(below), error));
        }
        m_result.bytes += read;
        m_pendingBytes += read;
        if (read != planned.size || !unchanged(StampOf(from))) {
            CloseChecked(to, nullptr);
            return fail(QStringLiteral("%1 changed while the medium was packed").arg(shown));
        }
        SetModeAndTime(to, planned.mode, planned.modifiedNs);
        return finishPending(to, below);
    }

    bool writeAdded(const AddedFile &added, const std::shared_ptr<const FolderHandle> &folder,
                    const QByteArray &name, const QByteArray &below)
    {
        QString error;
        const int to = startPending(folder, name, below, error);
        if (to < 0 || !WriteBytes(to, added.bytes, &error)) {
            if (to >= 0)
                CloseChecked(to, nullptr);
            return fail(QStringLiteral("cannot write %1: %2").arg(there(below), error));
        }
        m_result.bytes += added.bytes.size();
        m_pendingBytes += added.bytes.size();
        SetMode(to, added.executable ? (m_newFileMode | 0111) : m_newFileMode);
        return finishPending(to, below);
    }

    // A new name gets a file with no name until then (no temporary name to make and remove in
    // the folder); a file to replace gets a temporary name beside it.
    int startPending(const std::shared_ptr<const FolderHandle> &folder, const QByteArray &name,
                     const QByteArray &below, QString &error)
    {
        if (m_pending.empty() || m_pending.back().folder != folder)
            ++m_heldDescriptors;
        if (m_nameIsFree && m_makesUnnamed) {
            const int unnamed = folder->createUnnamed();
            if (unnamed >= 0) {
                ++m_heldDescriptors;
                m_pending.push_back(Pending{folder, {}, name, below, folder->device(), unnamed});
                return unnamed;
            }
            m_makesUnnamed = false; // the file system makes none (FAT)
        }
        QByteArray temporary;
        const int to = folder->createTemporary(temporary, &error);
        if (to >= 0)
            m_pending.push_back(Pending{folder, temporary, name, below, folder->device(), -1});
        return to;
    }

    bool finishPending(int to, const QByteArray &below)
    {
        QString error;
        if (m_pending.back().unnamed < 0 && !CloseChecked(to, &error))
            return fail(QStringLiteral("cannot write %1: %2").arg(there(below), error));
        if (m_pending.size() >= BatchFiles || m_pendingBytes >= BatchBytes ||
            m_heldDescriptors >= m_heldAtOnce)
            return flush();
        return true;
    }

    // The files written so far take their names once their bytes are on the disk: in a thread
    // of their own, while the next files are written (the wait for the disk is most of the time
    // of a copy). One batch at a time, in order.
    bool flush(bool last = false)
    {
        if (!collect())
            return false;
        m_inFlight = std::async(std::launch::async, PutInPlace, std::move(m_pending), m_folder);
        m_pending.clear();
        m_pendingBytes = 0;
        m_heldDescriptors = 0;
        return !last || collect();
    }

    // Waits for the batch in flight; false with its error.
    bool collect()
    {
        if (!m_inFlight.valid())
            return true;
        const QString error = m_inFlight.get();
        return error.isEmpty() || fail(error);
    }

    static bool PutOneInPlace(Pending &p, QString &error)
    {
        if (p.unnamed < 0)
            return p.folder->rename(p.temporary, p.name, &error);
        const bool linked = p.folder->giveName(p.unnamed, p.name, &error);
        const bool closed = CloseChecked(p.unnamed, linked ? &error : nullptr);
        p.unnamed = -1;
        return linked && closed;
    }

    static QString PutInPlace(std::vector<Pending> batch, const QByteArray &top)
    {
        QString error;
        auto failed = [&](const QByteArray &below) {
            Discard(batch);
            return QStringLiteral("cannot write %1: %2").arg(ShownName(Joined(top, below)), error);
        };
        std::set<uint64_t> synced;
        for (const Pending &p : batch) {
            if (synced.insert(p.device).second && !p.folder->syncFileSystem(&error))
                return failed(p.below);
        }
        std::vector<const FolderHandle *> folders;
        for (Pending &p : batch) {
            if (!PutOneInPlace(p, error))
                return failed(p.below);
            p.temporary.clear();
            if (folders.empty() || folders.back() != p.folder.get())
                folders.push_back(p.folder.get());
        }
        for (const FolderHandle *folder : folders) {
            if (!folder->sync(&error))
                return failed({});
        }
        return {};
    }

    static void Discard(std::vector<Pending> &pending)
    {
        for (const Pending &p : pending) {
            if (p.unnamed >= 0) {
                CloseChecked(p.unnamed, nullptr); // a file with no name is gone with its descriptor
            } else if (!p.temporary.isEmpty()) {
                p.folder->remove(p.temporary, nullptr);
            }
        }
        pending.clear();
    }

    // True when `name` leads where a name of the medium does: the same file in another letter
    // case, on a file system that does not tell them apart (FAT).
    static bool isAnotherSpelling(const FolderHandle &folder, const QByteArray &name, const EntryStamp &stamp,
                                  const std::unordered_set<QByteArray> &wanted)
    {
        const QString folded = QString::fromUtf8(name).toCaseFolded();
        for (const QByteArray &other : wanted) {
            if (QString::fromUtf8(other).toCaseFolded() == folded) {
                const EntryStamp there = folder.stat(other, false);
                if (there.kind != Kind::None && there.device == stamp.device && there.inode == stamp.inode)
                    return true;
            }
        }
        return false;
    }

    // What the folder holds that the medium does not: listed, or removed when asked. A name that
    // leads to what a medium's name leads to (another letter case on FAT) is the medium's.
    bool sortOutLeftovers(const PlannedFolder &plan, const FolderHandle &folder, const QByteArray &below,
                          const std::vector<QByteArray> &listed)
    {
        std::unordered_set<QByteArray> wanted;
        for (const PlannedFile &file : plan.files)
            wanted.insert(file.name);
        for (const PlannedFolder &inside : plan.folders)
            wanted.insert(inside.name);
        for (const QByteArray &name : listed) {
            if (wanted.count(name))
                continue;
            const EntryStamp stamp = folder.stat(name, false);
            if (stamp.kind == Kind::None || isAnotherSpelling(folder, name, stamp, wanted))
                continue;
            if (IsTemporaryName(name) && stamp.kind == Kind::File) {
                folder.remove(name, nullptr); // of a copy cut short
                continue;
            }
            const QString shown = ShownName(Joined(below, name)) + (stamp.kind == Kind::Folder ? "/" : "");
            if (!m_options.removeLeftovers) {
                m_result.leftovers.append(shown);
                continue;
            }
            QString error;
            if (!folder.remove(name, &error))
                return fail(QStringLiteral("cannot remove %1: %2").arg(there(Joined(below, name)), error));
            m_result.removed.append(shown);
        }
        return true;
    }

    QByteArray m_root;
    QByteArray m_folder;
    LayoutOptions m_options;
    LayoutResult &m_result;
    unsigned m_newFileMode = NewFileMode();
    int64_t m_granularityNs = 1;
    bool m_nameIsFree = false; // for the file being written
    // A batch holds its folders open, and its files with no name, until the write-out: as many at
    // once as this process may hold open, for two batches (one in flight), less what the walk down
    // the folders holds.
    std::size_t m_heldAtOnce = std::size_t(std::max(64, (RaiseOpenFileLimit() - 1024) / 2));
    std::size_t m_heldDescriptors = 0;
    bool m_makesUnnamed = true;
    std::vector<Pending> m_pending;
    std::future<QString> m_inFlight; // the error of the batch taking its names, empty when none
    int64_t m_pendingBytes = 0;
};

} // namespace

bool IsSameFile(const FileStamp &medium, const FileStamp &there, int64_t granularityNs)
{
    if (medium.size != there.size)
        return false;
    if (granularityNs <= 1)
        return medium.modifiedNs == there.modifiedNs;
    return FloorDivided(medium.modifiedNs, granularityNs) == FloorDivided(there.modifiedNs, granularityNs);
}

LayoutResult LayOutMedium(const QString &root, const PackPlan &plan, const QString &folder,
                          const LayoutOptions &options)
{
    LayoutResult result;
    PlannedFolder top;
    if (!MediumWalk(QFile::encodeName(root)).read(top, result.error))
        return result;
    for (const AddedFile &added : plan.added)
        AddPlanned(top, added);
    result.ok = Layout(root, folder, options, result).run(top);
    return result;
}

} // namespace lumora
