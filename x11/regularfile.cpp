/*
 * Opens a path for reading only if it is a regular file, and closes it with the object. A negative
 * descriptor means no file: read then gives -1 and readUpTo an empty string.
 */
#include "x11/regularfile.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumora::x11 {

RegularFile::RegularFile(const std::string &path)
{
    // Not blocking while it opens: a pipe would wait there for a writer.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0)
        return;
    struct stat facts;
    const int flags = ::fcntl(descriptor, F_GETFL);
    // Checking the open descriptor instead of the path ensures that the file tested is the file
    // read, even if the path is replaced meanwhile.
    if (::fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode) || flags < 0 ||
        ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(descriptor);
        return;
    }
    m_descriptor = descriptor;
    m_size = facts.st_size;
}

RegularFile::~RegularFile()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

ssize_t RegularFile::read(char *buffer, std::size_t count) const
{
    if (m_descriptor < 0)
        return -1;
    ssize_t got;
    do {
        got = ::read(m_descriptor, buffer, count);
    } while (got < 0 && errno == EINTR);
    return got;
}

std::string RegularFile::readUpTo(std::size_t count) const
{
    std::string bytes(count, '\0');
    std::size_t done = 0;
    while (done < count) {
        // One read may return less than asked, so the loop goes on until the count, the end or an
        // error; what arrived before is kept.
        const ssize_t got = read(bytes.data() + done, count - done);
        if (got <= 0)
            break;
        done += std::size_t(got);
    }
    bytes.resize(done);
    return bytes;
}

} // namespace lumora::x11
