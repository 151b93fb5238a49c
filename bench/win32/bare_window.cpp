// bare_window.exe BITMAP [SOUND]: the floor of lumorun.exe's start-up benchmark. A borderless
// topmost window, centred, the size of the bitmap, that shows the bitmap (loaded as the player
// loads it) and, given a sound, plays it after the first frame through PlaySoundW as the player
// does. No C++ library: the floor is what the system itself costs.

#include <windows.h>
// (these need windows.h first)
#include <mmsystem.h>
#include <shellapi.h>

namespace {

HBITMAP g_bitmap = nullptr;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(window, &ps);
        const HDC picture = CreateCompatibleDC(dc);
        const HGDIOBJ old = SelectObject(picture, g_bitmap);
        BITMAP facts;
        GetObjectW(g_bitmap, sizeof facts, &facts);
        BitBlt(dc, 0, 0, facts.bmWidth, facts.bmHeight, picture, 0, 0, SRCCOPY);
        SelectObject(picture, old);
        DeleteDC(picture);
        EndPaint(window, &ps);
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, w, l);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    SetProcessDPIAware();
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments || count < 2)
        return 2;
    g_bitmap = static_cast<HBITMAP>(
        LoadImageW(nullptr, arguments[1], IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (!g_bitmap)
        return 1;
    BITMAP facts;
    GetObjectW(g_bitmap, sizeof facts, &facts);
    WNDCLASSW type{};
    type.lpfnWndProc = WindowProc;
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.lpszClassName = L"BareWindow";
    RegisterClassW(&type);
    const int left = (GetSystemMetrics(SM_CXSCREEN) - facts.bmWidth) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - facts.bmHeight) / 2;
    const HWND window =
        CreateWindowExW(WS_EX_APPWINDOW | WS_EX_TOPMOST, L"BareWindow", L"Bare", WS_POPUP, left, top,
                        facts.bmWidth, facts.bmHeight, nullptr, nullptr, instance, nullptr);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    if (count > 2 && waveOutGetNumDevs() > 0)
        PlaySoundW(arguments[2], nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
