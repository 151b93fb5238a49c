#include "win32/screendpi.h"

#include "win32/systemlibrary.h"

namespace lumora::win32 {

namespace {

int SystemDpi()
{
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

} // namespace

void DeclarePerMonitorDpiAwareness()
{
    // Loaded by name: the functions are not there on every Windows the player runs on. Where one
    // is there, its answer is final: it fails only when the manifest has set the awareness already.
    using SetContext = BOOL WINAPI(HANDLE);
    const HANDLE perMonitorV2 = reinterpret_cast<HANDLE>(LONG_PTR(-4));
    if (const auto set = LoadSystemFunction<SetContext>(L"user32.dll", "SetProcessDpiAwarenessContext")) {
        set(perMonitorV2);
        return;
    }
    using SetAwareness = HRESULT WINAPI(int);
    const int perMonitor = 2;
    if (const auto set = LoadSystemFunction<SetAwareness>(L"shcore.dll", "SetProcessDpiAwareness")) {
        set(perMonitor);
        return;
    }
    SetProcessDPIAware();
}

int WindowDpi(HWND window)
{
    using GetDpi = UINT WINAPI(HWND);
    if (window) {
        if (const auto get = LoadSystemFunction<GetDpi>(L"user32.dll", "GetDpiForWindow")) {
            if (const UINT dpi = get(window))
                return int(dpi);
        }
    }
    return SystemDpi();
}

} // namespace lumora::win32
