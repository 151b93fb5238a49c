#include "win32/shellopen.h"

#include "win32/widetext.h"

#include <windows.h>
#include <shellapi.h>

namespace lumora {

int ShellOpen(void *window, const std::u16string &file, const std::u16string &parameters,
              const std::u16string &directory)
{
    const std::wstring f = Wide(file);
    const std::wstring p = Wide(parameters);
    const std::wstring d = Wide(directory);
    const HINSTANCE result = ShellExecuteW(static_cast<HWND>(window), nullptr, f.c_str(),
                                           p.empty() ? nullptr : p.c_str(), d.empty() ? nullptr : d.c_str(),
                                           SW_SHOWNORMAL);
    return int(reinterpret_cast<INT_PTR>(result));
}

} // namespace lumora
