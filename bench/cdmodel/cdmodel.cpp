// bench_cdmodel IMAGE MOUNTPOINT LOG [FUSE OPTIONS...]: serves the disc image IMAGE as the one
// file MOUNTPOINT/<its name>, read as a 52x CD drive reads: about 7.8 MB/s, and about 100 ms for
// the head to move when a read does not begin where the last one ended. Like a drive, it keeps
// what it read last in its buffer, up to 128 KB read on since the head last moved: a read that
// lies within it is answered from there at once (fuseiso reads one sector past each request and
// then reads that sector again, and reads a folder anew for each name it looks up). One read
// at a time, as a drive serves them, and no page cache (direct_io): every read of the image
// reaches the drive. Each read is written to LOG as one line, "SECONDS OFFSET BYTES SEEK" (the
// wall clock when the read began, in the shell's $EPOCHREALTIME form; SEEK 1 when the head had to
// move, 0 when it read on, B when the buffer answered), so that a benchmark can count what a
// program read up to a moment it measured.
// CDMODEL_SEGMENTS=N splits the same 128 KB into N segments, each keeping what was read on since
// one of the last N seeks, as many drives' caches do; the benchmarks' drive has one (the default).
// Stays in the foreground; ends when the file system is unmounted (fusermount3 -u MOUNTPOINT).

#define FUSE_USE_VERSION 31
#include <fuse.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A 52x drive at the outer edge of the disc: 52 x 150 KB/s.
constexpr double BytesPerSecond = 52 * 150 * 1024;
constexpr auto SeekTime = std::chrono::milliseconds(100);
constexpr off_t BufferBytes = 128 * 1024;

// What the buffer keeps of one pass of the head: read on from `settled` up to `head`.
struct Segment {
    off_t settled = 0; // where the head came to after a seek
    off_t head = 0;    // where the pass's last read ended
};

struct Drive {
    int image = -1;
    std::string name; // "/<the image's name>"
    off_t size = 0;
    std::FILE *log = nullptr;
    std::mutex busy;
    std::vector<Segment> passes{Segment{}}; // the current pass first
    std::size_t segments = 1;

    off_t segmentBytes() const { return BufferBytes / off_t(segments); }
    bool buffered(off_t offset, size_t bytes) const
    {
        for (const Segment &pass : passes) {
            if (offset >= std::max(pass.settled, pass.head - segmentBytes()) &&
                offset + off_t(bytes) <= pass.head)
                return true;
        }
        return false;
    }
};

Drive g_drive;

double WallSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

int GetAttributes(const char *path, struct stat *facts, fuse_file_info *)
{
    std::memset(facts, 0, sizeof *facts);
    if (std::strcmp(path, "/") == 0) {
        facts->st_mode = S_IFDIR | 0555;
        facts->st_nlink = 2;
        return 0;
    }
    if (g_drive.name != path)
        return -ENOENT;
    facts->st_mode = S_IFREG | 0444;
    facts->st_nlink = 1;
    facts->st_size = g_drive.size;
    return 0;
}

int ReadDirectory(const char *path, void *buffer, fuse_fill_dir_t fill, off_t, fuse_file_info *,
                  fuse_readdir_flags)
{
    if (std::strcmp(path, "/") != 0)
        return -ENOENT;
    fill(buffer, ".", nullptr, 0, fuse_fill_dir_flags{});
    fill(buffer, "..", nullptr, 0, fuse_fill_dir_flags{});
    fill(buffer, g_drive.name.c_str() + 1, nullptr, 0, fuse_fill_dir_flags{});
    return 0;
}

int Open(const char *path, fuse_file_info *file)
{
    if (g_drive.name != path)
        return -ENOENT;
    if ((file->flags & O_ACCMODE) != O_RDONLY)
        return -EROFS;
    file->direct_io = 1; // no page cache: each read is the drive's
    file->keep_cache = 0;
    return 0;
}

int Read(const char *, char *buffer, size_t size, off_t offset, fuse_file_info *)
{
    const std::lock_guard<std::mutex> one(g_drive.busy);
    if (offset >= g_drive.size)
        return 0;
    const size_t wanted = size_t(std::min<off_t>(off_t(size), g_drive.size - offset));
    const bool fromBuffer = g_drive.buffered(offset, wanted);
    const bool seek = !fromBuffer && offset != g_drive.passes.front().head;
    std::fprintf(g_drive.log, "%.6f %lld %zu %s\n", WallSeconds(), static_cast<long long>(offset), wanted,
                 fromBuffer ? "B"
                 : seek     ? "1"
                            : "0");
    std::fflush(g_drive.log);
    const auto started = std::chrono::steady_clock::now();
    const ssize_t got = pread(g_drive.image, buffer, wanted, offset);
    if (got < 0)
        return -errno;
    if (fromBuffer)
        return int(got);
    const auto transfer = std::chrono::duration<double>(double(got) / BytesPerSecond);
    std::this_thread::sleep_until(started + (seek ? SeekTime : std::chrono::milliseconds(0)) +
                                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(transfer));
    if (seek) {
        g_drive.passes.insert(g_drive.passes.begin(), Segment{offset, offset});
        if (g_drive.passes.size() > g_drive.segments)
            g_drive.passes.pop_back();
    }
    g_drive.passes.front().head = offset + got;
    return int(got);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fputs("usage: bench_cdmodel IMAGE MOUNTPOINT LOG [FUSE OPTIONS...]\n", stderr);
        return 2;
    }
    g_drive.image = open(argv[1], O_RDONLY | O_CLOEXEC);
    struct stat facts {};
    if (g_drive.image < 0 || fstat(g_drive.image, &facts) != 0) {
        std::fprintf(stderr, "bench_cdmodel: cannot read %s: %s\n", argv[1], std::strerror(errno));
        return 1;
    }
    g_drive.size = facts.st_size;
    if (const char *segments = std::getenv("CDMODEL_SEGMENTS"))
        g_drive.segments = std::size_t(std::clamp(std::atoi(segments), 1, 16));
    const char *slash = std::strrchr(argv[1], '/');
    g_drive.name = std::string("/") + (slash ? slash + 1 : argv[1]);
    g_drive.log = std::fopen(argv[3], "a");
    if (!g_drive.log) {
        std::fprintf(stderr, "bench_cdmodel: cannot write %s: %s\n", argv[3], std::strerror(errno));
        return 1;
    }

    fuse_operations operations{};
    operations.getattr = GetAttributes;
    operations.readdir = ReadDirectory;
    operations.open = Open;
    operations.read = Read;
    // Foreground, one thread, and the image's own reader (fuseiso) sees a plain read-only file.
    std::vector<char *> arguments{argv[0],
                                  argv[2],
                                  const_cast<char *>("-f"),
                                  const_cast<char *>("-s"),
                                  const_cast<char *>("-o"),
                                  const_cast<char *>("ro,default_permissions")};
    for (int i = 4; i < argc; ++i)
        arguments.push_back(argv[i]);
    return fuse_main(int(arguments.size()), arguments.data(), &operations, nullptr);
}
