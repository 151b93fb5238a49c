// Reads the player's menu window as a screen reader's helper would, for the Wine tests:
//   childwindows.exe               one line per child window: class|text|visible|left,top,width,height
//                                  (the place in the menu window's client area)
//   childwindows.exe --focused     the text of the child window that has the keyboard focus
//   childwindows.exe --press TEXT  the press action of the child window named TEXT (BM_CLICK)
//   childwindows.exe --hide TEXT   hides the child window named TEXT
// Exits 1 when there is no menu window or no such child.

#include <windows.h>

#include <string>
#include <vector>

namespace {

void Print(const std::wstring &line)
{
    const std::wstring text = line + L"\n";
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), out.data(), size, nullptr, nullptr);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), out.data(), DWORD(out.size()), &written, nullptr);
}

std::wstring TextOf(HWND window)
{
    wchar_t text[512] = L"";
    GetWindowTextW(window, text, 512);
    return text;
}

BOOL CALLBACK CollectChild(HWND child, LPARAM list)
{
    reinterpret_cast<std::vector<HWND> *>(list)->push_back(child);
    return TRUE;
}

std::vector<HWND> Children(HWND parent)
{
    std::vector<HWND> children;
    EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&children));
    return children;
}

std::wstring Describe(HWND parent, HWND child)
{
    wchar_t type[64] = L"";
    GetClassNameW(child, type, 64);
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT *>(&r), 2);
    return std::wstring(type) + L"|" + TextOf(child) + L"|" +
           (IsWindowVisible(child) ? L"visible" : L"hidden") + L"|" + std::to_wstring(r.left) + L"," +
           std::to_wstring(r.top) + L"," + std::to_wstring(r.right - r.left) + L"," +
           std::to_wstring(r.bottom - r.top);
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    const HWND menu = FindWindowW(L"LumoraMenuWindow", nullptr);
    if (!menu)
        return 1;
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    const std::wstring option = count > 1 ? arguments[1] : L"";
    if (option == L"--focused") {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        if (!GetGUIThreadInfo(GetWindowThreadProcessId(menu, nullptr), &info) || !info.hwndFocus)
            return 1;
        Print(TextOf(info.hwndFocus));
        return 0;
    }
    if ((option == L"--press" || option == L"--hide") && count > 2) {
        for (const HWND child : Children(menu)) {
            if (TextOf(child) != arguments[2])
                continue;
            if (option == L"--hide") {
                ShowWindow(child, SW_HIDE);
                return 0;
            }
            return PostMessageW(child, BM_CLICK, 0, 0) ? 0 : 1;
        }
        return 1;
    }
    for (const HWND child : Children(menu))
        Print(Describe(menu, child));
    return 0;
}
