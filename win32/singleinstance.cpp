/*
 * Tells whether this process is the first to hold a mutex named after its program and directory.
 * The object must live as long as the claim, since its destructor closes the handle.
 */
#include "win32/singleinstance.h"

#include "win32/widetext.h"

#include <windows.h>

#include <cstdint>

namespace lumora::win32 {

std::u16string InstanceName(const std::u16string &program, const std::u16string &directory)
{
    std::wstring folded = Wide(directory);
    if (!folded.empty())
        CharUpperBuffW(folded.data(), DWORD(folded.size()));
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a over the UTF-16 units
    for (wchar_t ch : folded) {
        hash = (hash ^ std::uint16_t(ch)) * 1099511628211ull;
    }
    std::u16string hex(16, u'0');
    for (int i = 15; i >= 0; --i, hash >>= 4)
        hex[size_t(i)] = u"0123456789abcdef"[hash & 0xF];
    return u"Local\\" + program + u"-" + hex;
}

SingleInstance::SingleInstance(const std::u16string &program, const std::u16string &directory)
{
    m_mutex = CreateMutexW(nullptr, FALSE, Wide(InstanceName(program, directory)).c_str());
    // The last error must be read before another API call replaces it. If no mutex could be made,
    // the instance counts as first.
    m_first = !(m_mutex && GetLastError() == ERROR_ALREADY_EXISTS);
}

SingleInstance::~SingleInstance()
{
    if (m_mutex)
        CloseHandle(m_mutex);
}

} // namespace lumora::win32
