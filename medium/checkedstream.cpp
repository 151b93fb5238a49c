#include "medium/checkedstream.h"

#include <QFile>

#define LIBISOFS_WITHOUT_LIBBURN
#include <libisofs/libisofs.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace lumora {

namespace {

// The layout of libisofs's struct iso_stream, whose first member is named `class`, so that C++
// cannot declare it.
struct StreamRecord {
    IsoStreamIface *iface;
    int refcount;
    void *data;
};

struct CheckedSource {
    int root;
    SourceEntry entry;
    std::shared_ptr<ReadFailures> failures;
    int descriptor = -1;
    std::int64_t done = 0;

    QString shown() const { return QFile::decodeName(entry.path); }
    int fail(const QString &why)
    {
        failures->note(QStringLiteral("%1 %2").arg(shown(), why));
        return ISO_FILE_READ_ERROR;
    }
    int failWithReason(int error)
    {
        return fail(QStringLiteral("cannot be read: ") + QString::fromLocal8Bit(std::strerror(error)));
    }
};

CheckedSource *SourceOf(IsoStream *stream)
{
    return static_cast<CheckedSource *>(reinterpret_cast<StreamRecord *>(stream)->data);
}

// True when the open file is still the one the walk saw.
bool Unchanged(const CheckedSource &source)
{
    const std::optional<SourceEntry> now = DescribeOpen(source.descriptor);
    return now && !now->folder && now->sameAs(source.entry);
}

int OpenSource(IsoStream *stream)
{
    CheckedSource *source = SourceOf(stream);
    source->done = 0;
    source->descriptor = OpenWithoutLinks(source->root, source->entry.real, O_RDONLY);
    if (source->descriptor < 0)
        return source->failWithReason(errno);
    const std::optional<SourceEntry> now = DescribeOpen(source->descriptor);
    if (!now || now->folder)
        return source->fail(QStringLiteral("is no longer a regular file"));
    if (!now->sameAs(source->entry))
        return source->fail(QStringLiteral("changed after the medium was looked at"));
    return 1;
}

int CloseSource(IsoStream *stream)
{
    CheckedSource *source = SourceOf(stream);
    if (source->descriptor >= 0)
        ::close(source->descriptor);
    source->descriptor = -1;
    return 1;
}

off_t SourceSize(IsoStream *stream)
{
    return off_t(SourceOf(stream)->entry.size);
}

// After the last byte: nothing more to read, and the file as it was.
int CheckEnd(CheckedSource &source)
{
    char extra = 0;
    const ssize_t more = ::read(source.descriptor, &extra, 1);
    if (more < 0)
        return source.failWithReason(errno);
    if (more > 0 || !Unchanged(source))
        return source.fail(QStringLiteral("changed while it was packed"));
    return 1;
}

int ReadSource(IsoStream *stream, void *buffer, size_t count)
{
    CheckedSource *source = SourceOf(stream);
    if (source->descriptor < 0)
        return ISO_FILE_NOT_OPENED;
    const std::int64_t wanted =
        std::min<std::int64_t>(std::int64_t(count), source->entry.size - source->done);
    std::int64_t got = 0;
    while (got < wanted) {
        const ssize_t read =
            ::read(source->descriptor, static_cast<char *>(buffer) + got, size_t(wanted - got));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return source->failWithReason(errno);
        if (read == 0)
            return source->fail(QStringLiteral("shrank while it was packed"));
        got += read;
    }
    source->done += got;
    if (got > 0 && source->done == source->entry.size) {
        if (const int end = CheckEnd(*source); end < 0)
            return end;
    }
    return int(got);
}

int Repeatable(IsoStream *)
{
    return 1;
}

// Files of the medium are told apart by their own device and inode: a file that two links name
// is written once.
void SourceId(IsoStream *stream, unsigned int *fsId, dev_t *deviceId, ino_t *inodeId)
{
    const CheckedSource *source = SourceOf(stream);
    *fsId = 0x4c554d4f; // none of libisofs's own file systems
    *deviceId = dev_t(source->entry.device);
    *inodeId = ino_t(source->entry.inode);
}

void FreeSource(IsoStream *stream)
{
    CloseSource(stream);
    delete SourceOf(stream);
}

int KeepSize(IsoStream *)
{
    return 1; // the size is the walk's; a file that changed fails when it is read
}

IsoStreamIface CheckedStreamClass = {
    1,        {'u', 's', 'e', 'r'}, OpenSource, CloseSource, SourceSize, ReadSource, Repeatable,
    SourceId, FreeSource,           KeepSize,   nullptr,     nullptr,    nullptr};

} // namespace

void ReadFailures::note(const QString &failure)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    if (m_first.isEmpty())
        m_first = failure;
}

QString ReadFailures::first() const
{
    const std::lock_guard<std::mutex> hold(m_lock);
    return m_first;
}

iso_stream *NewCheckedStream(int root, const SourceEntry &entry, std::shared_ptr<ReadFailures> failures)
{
    // libisofs frees the record itself with free().
    auto *record = static_cast<StreamRecord *>(std::malloc(sizeof(StreamRecord)));
    if (!record)
        return nullptr;
    record->iface = &CheckedStreamClass;
    record->refcount = 1;
    record->data = new CheckedSource{root, entry, std::move(failures)};
    return reinterpret_cast<iso_stream *>(record);
}

} // namespace lumora
