#pragma once

#include <string>

namespace lumora::win32 {

// The core speaks UTF-16 as char16_t, the Windows API as wchar_t: the same 16-bit units.
static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows keeps UTF-16 in wchar_t");

inline std::wstring Wide(const std::u16string &text)
{
    return std::wstring(text.begin(), text.end());
}

inline std::u16string FromWide(const std::wstring &text)
{
    return std::u16string(text.begin(), text.end());
}

inline std::u16string FromWide(const wchar_t *text)
{
    return text ? FromWide(std::wstring(text)) : std::u16string();
}

} // namespace lumora::win32
