#include "x11/folderfiles.h"

#include "core/bitmappixels.h"
#include "core/menufilegatherer.h"
#include "core/namecase.h"
#include "core/sharppicture.h"
#include "core/utf8text.h"
#include "x11/caselookup.h"
#include "x11/regularfile.h"

#include <sys/stat.h>

#include <algorithm>

namespace lumora::x11 {

namespace {

// A background larger than this is no picture of a menu: it is not read at all.
constexpr off_t LargestPictureFile = off_t(512) * 1024 * 1024;
constexpr std::size_t ChunkBytes = 64 * 1024;

// The whole file, read from the front to the back once (a disc seeks slowly); nothing when it
// cannot be read to its end.
std::optional<std::string> WholeFile(const std::string &path, off_t largest)
{
    const RegularFile file(path);
    if (!file.isOpen() || file.size() > largest)
        return std::nullopt;
    std::string bytes(std::size_t(file.size()), '\0');
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (bytes.size() >= std::size_t(largest))
                return std::nullopt; // grew beyond any picture while read
            bytes.resize(bytes.size() + ChunkBytes);
        }
        const ssize_t got = file.read(bytes.data() + done, bytes.size() - done);
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        done += std::size_t(got);
    }
    bytes.resize(done);
    return bytes;
}

std::u16string DosPathOf(const ProgramPlace &place, const std::u16string &name)
{
    const std::u16string &directory = place.dosDirectory;
    return !directory.empty() && directory.back() == u'\\' ? directory + name : directory + u'\\' + name;
}

} // namespace

std::optional<std::string> FolderFiles::nativePathOf(const std::u16string &name) const
{
    if (name.empty())
        return std::nullopt;
    return NativePath(m_place, DosPathOf(m_place, name));
}

std::vector<std::u16string> FolderFiles::list(const std::u16string &pattern) const
{
    // Hidden files stay out, as they stay out of a file list on the media's own system.
    std::vector<std::u16string> names;
    for (const std::string &entry : FolderEntries(m_place.nativeDirectory)) {
        const std::u16string name = Utf16(entry);
        if (entry[0] != '.' && MatchesWildcard(name, pattern) &&
            IsRegularFile(JoinPath(m_place.nativeDirectory, entry)))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(),
              [](const std::u16string &a, const std::u16string &b) { return ShownBefore(a, b); });
    return names;
}

bool FolderFiles::exists(const std::u16string &name) const
{
    const std::optional<std::string> path = nativePathOf(name);
    return path && IsRegularFile(*path);
}

// Only what the menu reader uses is kept, so a huge file costs little and reads as a whole one.
std::optional<std::string> FolderFiles::read(const std::u16string &name) const
{
    const std::optional<std::string> path = nativePathOf(name);
    if (!path)
        return std::nullopt;
    const RegularFile file(*path);
    if (!file.isOpen())
        return std::nullopt;
    MenuFileGatherer gatherer;
    std::string chunk(ChunkBytes, '\0');
    while (gatherer.wantsMore()) {
        const ssize_t got = file.read(chunk.data(), chunk.size());
        if (got < 0)
            return std::nullopt;
        if (got == 0 || !gatherer.add(std::string_view(chunk.data(), std::size_t(got))))
            break;
    }
    return gatherer.takeBytes();
}

namespace {

std::optional<Picture> DecodedPicture(const std::string &path)
{
    const std::optional<std::string> bytes = WholeFile(path, LargestPictureFile);
    std::optional<BitmapPixels> picture =
        bytes ? DecodeBitmapPixels(reinterpret_cast<const unsigned char *>(bytes->data()), bytes->size())
              : std::nullopt;
    if (!picture)
        return std::nullopt;
    return Picture{picture->size, std::move(picture->pixels)};
}

} // namespace

// The player's start-up reads the same menu twice, and sub-menus often share a background: a
// file that has not changed since it was decoded is not decoded again.
std::optional<Size> FolderFiles::loadPicture(const std::u16string &name)
{
    const std::optional<std::string> path = nativePathOf(name);
    struct stat facts;
    if (!path || ::stat(path->c_str(), &facts) != 0 || !S_ISREG(facts.st_mode))
        return std::nullopt;
    const PictureStamp stamp{*path, facts.st_size, facts.st_mtim.tv_sec, facts.st_mtim.tv_nsec};
    if (stamp == m_pictureStamp && !m_picture.isEmpty())
        return m_picture.size;
    std::optional<Picture> picture = DecodedPicture(*path);
    if (!picture)
        return std::nullopt;
    m_picture = std::move(*picture);
    m_pictureStamp = stamp;
    loadSharpPicture(name);
    return m_picture.size;
}

// A twin of any other size is no twin: the picture itself is drawn.
void FolderFiles::loadSharpPicture(const std::u16string &name)
{
    m_sharpPicture = Picture{};
    if (!m_wantsSharpPictures)
        return;
    const std::optional<std::string> path = nativePathOf(SharpPictureName(name));
    if (!path || !IsRegularFile(*path))
        return;
    std::optional<Picture> sharp = DecodedPicture(*path);
    if (sharp && IsSharpPictureSize(m_picture.size, sharp->size))
        m_sharpPicture = std::move(*sharp);
}

} // namespace lumora::x11
