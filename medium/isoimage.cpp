#include "medium/isoimage.h"

#include "medium/checkedstream.h"
#include "platform/atomicfile.h"
#include "platform/descriptor.h"
#include "platform/temporaryonsignals.h"

#include <QFileInfo>
#include <QHash>

// The image is read from the library's own data source; libburn, which defines it too, is not used.
#define LIBISOFS_WITHOUT_LIBBURN
#include <libisofs/libisofs.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace lumora {

namespace {

// The image generator hands out one 2048-byte block per read (asked for more, it has been seen
// to lose data at the end); blocks are gathered into larger writes.
constexpr int BlockBytes = 2048;
constexpr int BlocksPerWrite = 32; // bytes asked of the image generator at a time

// libisofs holds global state: one session per image, ended whatever happens.
class IsoSession {
  public:
    IsoSession() : m_ok(iso_init() >= 0)
    {
        if (m_ok) {
            // File names are taken as UTF-8, whatever the locale the tool was started in; the
            // library's own messages are not printed, the tool reports what went wrong.
            static char charset[] = "UTF-8";
            iso_set_local_charset(charset, 0);
            static char never[] = "NEVER", warning[] = "WARNING", id[] = "lumotool";
            iso_set_msgs_severities(warning, never, id);
            // A file that cannot be read whole ends the image: left alone, the library would fill
            // the rest of it with zeros and carry on.
            static char mishap[] = "MISHAP";
            iso_set_abort_severity(mishap);
        }
    }
    ~IsoSession()
    {
        if (m_ok)
            iso_finish();
    }
    IsoSession(const IsoSession &) = delete;
    IsoSession &operator=(const IsoSession &) = delete;
    bool ok() const { return m_ok; }

  private:
    bool m_ok;
};

struct ImageDeleter {
    void operator()(IsoImage *image) const { iso_image_unref(image); }
};
struct OptsDeleter {
    void operator()(IsoWriteOpts *opts) const { iso_write_opts_free(opts); }
};
struct SourceDeleter {
    void operator()(burn_source *source) const
    {
        source->free_data(source);
        std::free(source);
    }
};

// What the library reported while it made the image that costs the image something: a failure,
// or a file that the Joliet tree, which Windows reads, had to leave out. Empty when nothing.
QString QueuedFailure()
{
    char text[4096] = {};
    char severity[80] = {};
    int error = 0, image = 0;
    static char warning[] = "WARNING";
    QString first;
    while (iso_obtain_msgs(warning, &error, &image, text, severity) > 0) {
        const bool leftOut = error == iso_error_get_code(int(ISO_FILE_IMGPATH_WRONG));
        if (first.isEmpty() && leftOut)
            first = QStringLiteral("a path too long for the Joliet names that Windows reads: ") +
                    QString::fromUtf8(text);
        else if (first.isEmpty() && std::strcmp(severity, "WARNING") != 0)
            first = QString::fromUtf8(text);
    }
    return first;
}

// The library's own account of the failure, else its text for the code.
QString IsoError(int code)
{
    const QString queued = QueuedFailure();
    return !queued.isEmpty() ? queued : QString::fromUtf8(iso_error_to_msg(code));
}

void SetTimes(IsoNode *node, const SourceEntry &entry)
{
    iso_node_set_mtime(node, std::time_t(entry.seconds));
    iso_node_set_atime(node, std::time_t(entry.seconds));
    iso_node_set_ctime(node, std::time_t(entry.seconds));
}

// A checked stream of `entry` as the file `name` of `parent`.
int AddStream(IsoImage *image, IsoDir *parent, const char *name, int root, const SourceEntry &entry,
              const std::shared_ptr<ReadFailures> &failures, IsoNode **node)
{
    IsoStream *stream = NewCheckedStream(root, entry, failures);
    if (!stream)
        return ISO_OUT_OF_MEM;
    IsoFile *file = nullptr;
    // The new file takes over the stream's reference.
    if (const int result = iso_image_add_new_file(image, parent, name, stream, &file); result < 0) {
        iso_stream_unref(stream);
        return result;
    }
    *node = reinterpret_cast<IsoNode *>(file);
    return 1;
}

QByteArray ParentOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray() : path.left(slash);
}

QByteArray NameOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// The medium's folders and files as the walk found them, each with its own permissions and time.
QString AddSources(IsoImage *image, int root, const SourceWalk &walk,
                   const std::shared_ptr<ReadFailures> &failures)
{
    QHash<QByteArray, IsoDir *> folders{{QByteArray(), iso_image_get_root(image)}};
    for (const SourceEntry &entry : walk.entries) {
        IsoDir *parent = folders.value(ParentOf(entry.path));
        const QByteArray name = NameOf(entry.path);
        IsoNode *node = nullptr;
        int code = ISO_FILE_DOESNT_EXIST;
        if (parent && entry.folder) {
            IsoDir *folder = nullptr;
            code = iso_image_add_new_dir(image, parent, name.constData(), &folder);
            folders.insert(entry.path, folder);
            node = reinterpret_cast<IsoNode *>(folder);
        } else if (parent) {
            code = AddStream(image, parent, name.constData(), root, entry, failures, &node);
        }
        if (code < 0)
            return QStringLiteral("%1: %2").arg(QFile::decodeName(entry.path), IsoError(code));
        iso_node_set_permissions(node, mode_t(entry.mode));
        SetTimes(node, entry);
    }
    return {};
}

// The folder of the image that `path` (below the root) goes into; nullptr when it is not there.
IsoDir *ParentIn(IsoImage *image, const QString &path)
{
    const QString parent = QFileInfo(QLatin1Char('/') + path).path();
    IsoNode *node = nullptr;
    if (iso_tree_path_to_node(image, QFile::encodeName(parent).constData(), &node) != 1 || !node ||
        iso_node_get_type(node) != LIBISO_DIR)
        return nullptr;
    return reinterpret_cast<IsoDir *>(node);
}

// A file of the program's own (the Windows player), read as checked as the medium's.
int AddCopy(IsoImage *image, IsoDir *parent, const char *name, const QString &source,
            const std::shared_ptr<ReadFailures> &failures, IsoNode **node)
{
    const QByteArray real = QFile::encodeName(QFileInfo(source).canonicalFilePath());
    const Descriptor opened(real.isEmpty() ? -1 : OpenWithoutLinks(-1, real, O_RDONLY));
    std::optional<SourceEntry> entry = opened.get() >= 0 ? DescribeOpen(opened.get()) : std::nullopt;
    if (!entry || entry->folder)
        return ISO_FILE_CANT_ADD;
    entry->path = QFile::encodeName(source);
    entry->real = real;
    const int result = AddStream(image, parent, name, -1, *entry, failures, node);
    if (result >= 0)
        SetTimes(*node, *entry);
    return result;
}

int AddFile(IsoImage *image, const AddedFile &added, const std::shared_ptr<ReadFailures> &failures)
{
    IsoDir *parent = ParentIn(image, added.path);
    if (!parent)
        return ISO_FILE_DOESNT_EXIST;
    const QByteArray name = QFile::encodeName(QFileInfo(added.path).fileName());
    IsoNode *node = nullptr;
    if (!added.source.isEmpty()) {
        if (const int result = AddCopy(image, parent, name.constData(), added.source, failures, &node);
            result < 0)
            return result;
    } else {
        auto *buffer =
            static_cast<unsigned char *>(std::malloc(size_t(std::max<qsizetype>(added.bytes.size(), 1))));
        if (!buffer)
            return ISO_OUT_OF_MEM;
        std::memcpy(buffer, added.bytes.constData(), size_t(added.bytes.size()));
        IsoStream *stream = nullptr;
        if (const int result = iso_memory_stream_new(buffer, size_t(added.bytes.size()), &stream);
            result < 0) {
            std::free(buffer);
            return result;
        }
        IsoFile *file = nullptr;
        // The new file takes over the stream's reference.
        if (const int result = iso_image_add_new_file(image, parent, name.constData(), stream, &file);
            result < 0) {
            iso_stream_unref(stream);
            return result;
        }
        node = reinterpret_cast<IsoNode *>(file);
        const std::time_t now = std::time(nullptr);
        iso_node_set_mtime(node, now);
        iso_node_set_atime(node, now);
        iso_node_set_ctime(node, now);
    }
    iso_node_set_permissions(node, added.executable ? 0755 : 0644);
    return 1;
}

// Puts the files that are read as the medium starts together at the front of the image, in the
// order they are read: a start from a disc then reads them in one pass, after one seek. The
// other files keep the order of their folders behind them.
void PlaceStartFilesFirst(IsoImage *image, const QStringList &startFiles)
{
    int weight = int(startFiles.size());
    for (const QString &path : startFiles) {
        IsoNode *node = nullptr;
        const QByteArray absolute = (u'/' + path).toUtf8();
        if (iso_tree_path_to_node(image, absolute.constData(), &node) == 1 && node &&
            iso_node_get_type(node) == LIBISO_FILE)
            iso_node_set_sort_weight(node, weight);
        --weight;
    }
}

std::unique_ptr<IsoWriteOpts, OptsDeleter> ImageOptions()
{
    IsoWriteOpts *opts = nullptr;
    // The backup profile keeps permissions and times and brings Rock Ridge; level 3 takes files
    // over 4 GB. Owners become root: the author's user number means nothing on another machine.
    if (iso_write_opts_new(&opts, 1) < 0)
        return nullptr;
    iso_write_opts_set_iso_level(opts, 3);
    iso_write_opts_set_rockridge(opts, 1);
    iso_write_opts_set_joliet(opts, 1);
    iso_write_opts_set_replace_mode(opts, 0, 0, 2, 2);
    // Each file's own time in the ISO 9660 and Joliet records too, not only in Rock Ridge's:
    // Windows reads Joliet.
    iso_write_opts_set_dir_rec_mtime(opts, 7);
    iso_write_opts_set_default_uid(opts, 0);
    iso_write_opts_set_default_gid(opts, 0);
    iso_write_opts_set_sort_files(opts, 1);
    return std::unique_ptr<IsoWriteOpts, OptsDeleter>(opts);
}

QString WriteStream(burn_source *source, AtomicFile &file, qint64 total, const ImageProgress &progress)
{
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[BlockBytes * BlocksPerWrite]);
    qint64 written = 0;
    for (bool ended = false; !ended;) {
        int gathered = 0;
        while (gathered < BlockBytes * BlocksPerWrite) {
            const int got = source->read_xt(source, buffer.get() + gathered, BlockBytes);
            if (got < 0)
                return IsoError(got);
            if (got == 0) {
                ended = true;
                break;
            }
            gathered += got;
        }
        if (gathered > 0 && !file.write(std::string_view(reinterpret_cast<const char *>(buffer.get()),
                                                         std::size_t(gathered))))
            return file.errorString();
        written += gathered;
        if (progress)
            progress(written, total);
    }
    if (written != total) {
        return QStringLiteral("the image came out shorter than announced (%1 of %2 bytes)")
            .arg(written)
            .arg(total);
    }
    return {};
}

// The whole tree of the image: the medium as walked, with the root as the medium's (0755, so that
// a copy of it can be changed by its user), and the files the plan adds.
QString BuildTree(IsoImage *image, int root, const PackPlan &plan,
                  const std::shared_ptr<ReadFailures> &failures)
{
    IsoNode *top = reinterpret_cast<IsoNode *>(iso_image_get_root(image));
    iso_node_set_permissions(top, 0755);
    SetTimes(top, plan.sources.root);
    if (const QString error = AddSources(image, root, plan.sources, failures); !error.isEmpty())
        return error;
    for (const AddedFile &added : plan.added) {
        if (const int code = AddFile(image, added, failures); code < 0)
            return QStringLiteral("%1: %2").arg(added.path, IsoError(code));
    }
    return {};
}

// The medium's root, still the folder that was walked.
int OpenRoot(const QString &root, const SourceEntry &walked)
{
    const int folder = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const std::optional<SourceEntry> now = folder >= 0 ? DescribeOpen(folder) : std::nullopt;
    if (now && now->device == walked.device && now->inode == walked.inode)
        return folder;
    if (folder >= 0)
        ::close(folder);
    return -1;
}

} // namespace

ImageResult WriteIsoImage(const QString &root, const PackPlan &plan, const QString &target,
                          const ImageProgress &progress)
{
    ImageResult result;
    // Held until the image is written: every file of the medium is opened below it.
    const Descriptor rootFolder(OpenRoot(root, plan.sources.root));
    if (rootFolder.get() < 0)
        return Failed<ImageResult>(QStringLiteral("%1 is no longer the folder that was looked at").arg(root));
    IsoSession session;
    if (!session.ok())
        return Failed<ImageResult>(QStringLiteral("libisofs could not be started"));
    IsoImage *made = nullptr;
    if (const int code = iso_image_new(plan.label.toUtf8().constData(), &made); code < 0)
        return Failed<ImageResult>(IsoError(code));
    const std::unique_ptr<IsoImage, ImageDeleter> image(made);
    iso_image_set_ignore_aclea(image.get(), 3);
    iso_image_set_application_id(image.get(), "LUMORA");
    const auto failures = std::make_shared<ReadFailures>();
    if (const QString error = BuildTree(image.get(), rootFolder.get(), plan, failures); !error.isEmpty())
        return Failed<ImageResult>(error);
    PlaceStartFilesFirst(image.get(), plan.startFiles);
    const auto opts = ImageOptions();
    burn_source *made_source = nullptr;
    if (!opts)
        return Failed<ImageResult>(QStringLiteral("libisofs could not set up the image"));
    if (const int code = iso_image_create_burn_source(image.get(), opts.get(), &made_source); code < 0)
        return Failed<ImageResult>(IsoError(code));
    const std::unique_ptr<burn_source, SourceDeleter> source(made_source);
    result.bytes = qint64(source->get_size(source.get()));
    result.files = plan.sources.files() + int(plan.added.size());

    // Written beside the target and put in its place only when whole and on the disk: a full disk,
    // a file that cannot be read whole, an interruption or a kill leaves no image under the target's
    // name, and only a kill leaves the temporary file.
    AtomicFile file(target);
    QString error;
    if (file.begin()) {
        const TemporaryOnSignals removal(file.temporaryPath());
        error = WriteStream(source.get(), file, result.bytes, progress);
        if (const QString failure = failures->first(); !failure.isEmpty())
            error = failure;
        else if (const QString queued = QueuedFailure(); error.isEmpty() && !queued.isEmpty())
            error = queued;
        if (error.isEmpty() && !file.commit())
            error = file.errorString();
    } else {
        error = file.errorString();
    }
    if (!error.isEmpty()) {
        source->cancel(source.get());
        file.cancel();
        result.error = error;
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace lumora
