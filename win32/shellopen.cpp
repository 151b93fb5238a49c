/*
 * Opens a file through ShellExecuteW, which is looked up at run time. Two failures are answered
 * before the call with result codes of the program's own: arguments the shell cannot take, and a
 * function that cannot be loaded. Otherwise the shell's number goes back unchanged.
 */
#include "win32/shellopen.h"

#include "core/shelllimits.h"
#include "win32/systemlibrary.h"
#include "win32/widetext.h"

#include <windows.h>

namespace lumora::win32 {

int ShellOpen(void *window, const std::u16string &file, const std::u16string &parameters,
              const std::u16string &directory)
{
    // What the shell cannot take is not handed to it: it would fail on it at best.
    if (!ShellCanTake(file, parameters, directory))
        return ShellFileNotFound;
    const std::wstring f = Wide(file);
    const std::wstring p = Wide(parameters);
    const std::wstring d = Wide(directory);
    using ShellExecuteFunction = HINSTANCE WINAPI(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
    const auto shellExecute = LoadSystemFunction<ShellExecuteFunction>(L"shell32.dll", "ShellExecuteW");
    if (!shellExecute)
        return ShellNoAssociation;
    const HINSTANCE result =
        shellExecute(static_cast<HWND>(window), nullptr, f.c_str(), p.empty() ? nullptr : p.c_str(),
                     d.empty() ? nullptr : d.c_str(), SW_SHOWNORMAL);
    // The HINSTANCE is no real handle but a number: above 32 means success, anything lower is an
    // error code.
    return int(reinterpret_cast<INT_PTR>(result));
}

} // namespace lumora::win32
