// bare_window.exe BITMAP [SOUND]: the floor of lumorun.exe's start-up benchmark. A borderless
// topmost window, centred, the size of the bitmap, that shows the bitmap (loaded as the player
// loads it) and, given a sound, plays it after the first frame through PlaySoundW as the player
// does. No C++ library: the floor is what the system itself costs. Like the player it imports no
// more than the kernel, USER and GDI: the sound library is loaded from the system folder when a
// sound is given (win32/systemlibrary), and the arguments are split here, not by the shell's
// CommandLineToArgvW, whose DLL (with all it pulls in) the player never loads at start-up.

#include "win32/systemlibrary.h"

#include <windows.h>
// (this needs windows.h first)
#include <mmsystem.h>

namespace {

HBITMAP g_bitmap = nullptr;

// The arguments after the program's name, split at spaces; a quoted argument may hold spaces.
// Writes into the command line's own copy, as the arguments stay for the whole run.
int SplitArguments(wchar_t *line, wchar_t **arguments, int most)
{
    auto skipSpaces = [&] {
        while (*line == L' ' || *line == L'\t')
            ++line;
    };
    auto takeOne = [&]() -> wchar_t * {
        const bool quoted = *line == L'"';
        line += quoted;
        wchar_t *start = line;
        while (*line && (quoted ? *line != L'"' : *line != L' ' && *line != L'\t'))
            ++line;
        if (*line)
            *line++ = 0;
        return start;
    };
    skipSpaces();
    takeOne(); // the program itself
    int count = 0;
    for (skipSpaces(); *line && count < most; skipSpaces())
        arguments[count++] = takeOne();
    return count;
}

void PlayAfterFirstFrame(const wchar_t *sound)
{
    using DeviceCount = UINT WINAPI();
    using PlaySoundFunction = BOOL WINAPI(LPCWSTR, HMODULE, DWORD);
    const auto count = lumora::win32::LoadSystemFunction<DeviceCount>(L"winmm.dll", "waveOutGetNumDevs");
    const auto play = lumora::win32::LoadSystemFunction<PlaySoundFunction>(L"winmm.dll", "PlaySoundW");
    if (count && play && count() > 0)
        play(sound, nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
}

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
    wchar_t *arguments[2] = {};
    const int count = SplitArguments(GetCommandLineW(), arguments, 2);
    if (count < 1)
        return 2;
    g_bitmap = static_cast<HBITMAP>(
        LoadImageW(nullptr, arguments[0], IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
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
    if (count > 1)
        PlayAfterFirstFrame(arguments[1]);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
