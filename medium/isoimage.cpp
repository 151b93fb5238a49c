#include "medium/isoimage.h"

#include "platform/atomicfile.h"

#include <QDirIterator>
#include <QFileInfo>

// The image is read from the library's own data source; libburn, which defines it too, is not used.
#define LIBISOFS_WITHOUT_LIBBURN
#include <libisofs/libisofs.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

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
            static char never[] = "NEVER", sorry[] = "SORRY", id[] = "lumotool";
            iso_set_msgs_severities(sorry, never, id);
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

// The library's own account of the last failure, else its text for the code.
QString IsoError(int code)
{
    char text[4096] = {};
    char severity[80] = {};
    int error = 0, image = 0;
    static char sorry[] = "SORRY";
    QString last;
    while (iso_obtain_msgs(sorry, &error, &image, text, severity) > 0)
        last = QString::fromUtf8(text);
    return !last.isEmpty() ? last : QString::fromUtf8(iso_error_to_msg(code));
}

// The folder of the image that `path` (below the root) goes into; nullptr when it is not there.
IsoDir *ParentIn(IsoImage *image, const QString &path)
{
    const QString parent = QFileInfo(QLatin1Char('/') + path).path();
    IsoNode *node = nullptr;
    if (iso_tree_path_to_node(image, parent.toUtf8().constData(), &node) != 1 || !node ||
        iso_node_get_type(node) != LIBISO_DIR)
        return nullptr;
    return reinterpret_cast<IsoDir *>(node);
}

int AddFile(IsoImage *image, const AddedFile &added)
{
    IsoDir *parent = ParentIn(image, added.path);
    if (!parent)
        return ISO_FILE_DOESNT_EXIST;
    const QByteArray name = QFileInfo(added.path).fileName().toUtf8();
    IsoNode *node = nullptr;
    if (!added.source.isEmpty()) {
        const int result = iso_tree_add_new_node(image, parent, name.constData(),
                                                 QFile::encodeName(added.source).constData(), &node);
        if (result < 0)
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

int CountFiles(const QString &root, const PackPlan &plan)
{
    int files = int(plan.added.size());
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (!it.fileInfo().isSymLink())
            ++files;
    }
    return files;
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

} // namespace

ImageResult WriteIsoImage(const QString &root, const PackPlan &plan, const QString &target,
                          const ImageProgress &progress)
{
    ImageResult result;
    IsoSession session;
    if (!session.ok())
        return {false, QStringLiteral("libisofs could not be started"), 0, 0};
    IsoImage *made = nullptr;
    if (const int code = iso_image_new(plan.label.toUtf8().constData(), &made); code < 0)
        return {false, IsoError(code), 0, 0};
    const std::unique_ptr<IsoImage, ImageDeleter> image(made);
    iso_tree_set_follow_symlinks(image.get(), 0);
    iso_tree_set_ignore_hidden(image.get(), 0);
    iso_tree_set_ignore_special(image.get(), 0x0F); // fifos, sockets and devices have no place on a disc
    iso_image_set_ignore_aclea(image.get(), 3);
    iso_image_set_application_id(image.get(), "LUMORA");
    if (const int code = iso_tree_add_dir_rec(image.get(), iso_image_get_root(image.get()),
                                              QFile::encodeName(root).constData());
        code < 0)
        return {false, IsoError(code), 0, 0};
    for (const AddedFile &added : plan.added) {
        if (const int code = AddFile(image.get(), added); code < 0)
            return {false, QStringLiteral("%1: %2").arg(added.path, IsoError(code)), 0, 0};
    }
    PlaceStartFilesFirst(image.get(), plan.startFiles);
    const auto opts = ImageOptions();
    burn_source *made_source = nullptr;
    if (!opts)
        return {false, QStringLiteral("libisofs could not set up the image"), 0, 0};
    if (const int code = iso_image_create_burn_source(image.get(), opts.get(), &made_source); code < 0)
        return {false, IsoError(code), 0, 0};
    const std::unique_ptr<burn_source, SourceDeleter> source(made_source);
    result.bytes = qint64(source->get_size(source.get()));
    result.files = CountFiles(root, plan);

    // Written beside the target and put in its place only when whole and on the disk: a full disk
    // or a kill leaves no half image under the target's name.
    AtomicFile file(target);
    QString error =
        file.begin() ? WriteStream(source.get(), file, result.bytes, progress) : file.errorString();
    if (error.isEmpty() && !file.commit())
        error = file.errorString();
    if (!error.isEmpty()) {
        source->cancel(source.get());
        file.cancel();
        return {false, error, result.bytes, result.files};
    }
    result.ok = true;
    return result;
}

} // namespace lumora
