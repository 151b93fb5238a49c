#pragma once

#include <string>

#include <sys/types.h>

namespace lumora::x11 {

// A regular file opened for reading, never anything else of that name: a pipe or a device on a
// medium would block the opening or never end, so the kind is told before a byte is read.
class RegularFile {
  public:
    explicit RegularFile(const std::string &path);
    ~RegularFile();
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;

    bool isOpen() const { return m_descriptor >= 0; }
    off_t size() const { return m_size; }
    // The next bytes into `buffer`; 0 at the end, -1 on an error.
    ssize_t read(char *buffer, std::size_t count) const;
    // Up to `count` bytes from where the file stands (fewer at its end or on an error).
    std::string readUpTo(std::size_t count) const;

  private:
    int m_descriptor = -1;
    off_t m_size = 0;
};

} // namespace lumora::x11
