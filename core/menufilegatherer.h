#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace lumora {

// Gathers the bytes of a menu definition file as a front end reads it, a chunk at a time, keeping
// only what the reader can use: the lines it looks at, each cut to the longest a value may be. So
// a huge or endless file costs a bounded amount of memory, and reading stops once nothing more
// of it is needed. What it gathers reads exactly as the whole file would.
class MenuFileGatherer {
  public:
    // Takes the next bytes of the file; false once the reader needs no more of them.
    bool add(std::string_view chunk);
    bool wantsMore() const;
    const std::string &bytes() const { return m_bytes; }
    std::string takeBytes() { return std::move(m_bytes); }

  private:
    std::string m_bytes;
    std::size_t m_lineLength = 0; // of the line being gathered, as kept
    bool m_afterCr = false;       // a LF right after it belongs to the same line end
    int m_lines = 0;              // lines ended so far
};

} // namespace lumora
