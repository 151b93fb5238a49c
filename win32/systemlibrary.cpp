#include "win32/systemlibrary.h"

#include <windows.h>

namespace lumora::win32 {

void *SystemFunction(const wchar_t *library, const char *function)
{
    // Only from the system folder: a DLL of that name beside the player on a medium is not loaded.
    HMODULE module = GetModuleHandleW(library);
    if (!module) {
        wchar_t path[MAX_PATH];
        const UINT length = GetSystemDirectoryW(path, MAX_PATH);
        if (length == 0 || length + 1 + lstrlenW(library) >= MAX_PATH)
            return nullptr;
        path[length] = L'\\';
        lstrcpyW(path + length + 1, library);
        module = LoadLibraryW(path);
    }
    if (!module)
        return nullptr;
    return reinterpret_cast<void *>(GetProcAddress(module, function));
}

} // namespace lumora::win32
