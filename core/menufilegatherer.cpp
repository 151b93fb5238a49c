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
            if (chunk[pos] == '\n') {
                m_bytes.push_back('\n');
                ++pos;
                continue;
            }
        }
        const std::size_t end = chunk.find_first_of("\r\n", pos);
        const std::size_t stop = end == std::string_view::npos ? chunk.size() : end;
        const std::size_t kept = std::min(stop - pos, MaxLineLength - m_lineLength);
        m_bytes.append(chunk.substr(pos, kept));
        m_lineLength += kept;
        pos = stop;
        if (end != std::string_view::npos) {
            m_bytes.push_back(chunk[end]);
            m_afterCr = chunk[end] == '\r';
            m_lineLength = 0;
            ++m_lines;
            ++pos;
        }
    }
    return wantsMore();
}

} // namespace lumora
