// Prints the text of the message box of the given title, as UTF-8 on standard output, for the Wine
// tests: the system's trace of a message box cuts a long text short.
//   messagetext.exe "Title"
// Exits 0 with the text, 1 when no such box is showing.

#include <windows.h>

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR tail, int)
{
    std::wstring title(tail);
    if (title.size() >= 2 && title.front() == L'"' && title.back() == L'"')
        title = title.substr(1, title.size() - 2);
    const HWND box = FindWindowW(L"#32770", title.c_str());
    constexpr int MessageTextId = 0xFFFF; // the static control that holds a message box's text
    const HWND text = box ? GetDlgItem(box, MessageTextId) : nullptr;
    if (!text)
        return 1;
    const int length = GetWindowTextLengthW(text);
    std::wstring wide(std::size_t(length) + 1, L'\0');
    wide.resize(std::size_t(GetWindowTextW(text, wide.data(), length + 1)));
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), int(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string out(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), int(wide.size()), out.data(), size, nullptr, nullptr);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), out.data(), DWORD(out.size()), &written, nullptr);
    return 0;
}
