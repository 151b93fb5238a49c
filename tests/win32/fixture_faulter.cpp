// A fault from outside for the Wine tests: starts a thread in the process that owns the window of
// the given title, at address 0, so that the thread faults at once as a crash would.
//   faulter.exe "Window Title"
// Exits 0 once the thread is started, 1 when no such window is found, 2 when the thread cannot be
// started.

#include <windows.h>

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR tail, int)
{
    std::wstring title(tail);
    if (title.size() >= 2 && title.front() == L'"' && title.back() == L'"')
        title = title.substr(1, title.size() - 2);
    const HWND window = FindWindowW(nullptr, title.c_str());
    if (!window)
        return 1;
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    const HANDLE process = OpenProcess(PROCESS_ALL_ACCESS, FALSE, processId);
    if (!process)
        return 2;
    const HANDLE thread = CreateRemoteThread(process, nullptr, 0, nullptr, nullptr, 0, nullptr);
    CloseHandle(process);
    if (!thread)
        return 2;
    CloseHandle(thread);
    return 0;
}
