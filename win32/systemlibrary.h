#pragma once

namespace lumora::win32 {

// A function of a system DLL that the player needs only now and then (the shell for a command,
// the sound library for a sound), loaded on its first use: a start without them is quicker and
// smaller. Null when the DLL or the function is not there.
void *SystemFunction(const wchar_t *library, const char *function);

template <typename Function> Function *LoadSystemFunction(const wchar_t *library, const char *function)
{
    return reinterpret_cast<Function *>(SystemFunction(library, function));
}

} // namespace lumora::win32
