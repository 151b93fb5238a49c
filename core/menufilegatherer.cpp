/*
 * Copies chunks into one buffer, cutting long lines and stopping after MaxMenuLines line ends;
 * state kept between calls lets a chunk end anywhere, even inside a CR LF.
 */
#include "core/menufilegatherer.h"

#include "core/menureader.h"

#include <algorithm>

namespace lumora {

bool MenuFileGatherer::wantsMore() const
{
    return m_lines < MaxMenuLines;
}

bool MenuFileGatherer::add(std::string_view chunk)
{
    std::size_t pos = 0;
    while (pos < chunk.size() && wantsMore()) {
        if (m_afterCr) {
            m_afterCr = false;
            // The CR was already counted as the line end, so this LF is kept uncounted.
            if (chunk[pos] == '\n') {
                m_bytes.push_back('\n');
                ++pos;
                continue;
            }
        }
        std::size_t stop = pos;
        while (stop < chunk.size() && chunk[stop] != '\r' && chunk[stop] != '\n') {
            ++stop;
        }
        // m_lineLength never exceeds MaxLineLength, so the subtraction cannot wrap.
        const std::size_t kept = std::min(stop - pos, MaxLineLength - m_lineLength);
        m_bytes.append(chunk.substr(pos, kept));
        m_lineLength += kept;
        pos = stop;
        if (stop < chunk.size()) {
            m_bytes.push_back(chunk[stop]);
            m_afterCr = chunk[stop] == '\r';
            m_lineLength = 0;
            ++m_lines;
            ++pos;
        }
    }
    return wantsMore();
}

} // namespace lumora
