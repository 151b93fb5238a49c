#include "win32/messagebox.h"

#include "win32/widetext.h"

#include <windows.h>

namespace lumora::win32 {

void ShowMessageBox(void *window, const MessageText &message)
{
    UINT style = MB_OK | MB_SETFOREGROUND;
    if (message.icon == MessageIcon::Stop) {
        style |= MB_ICONSTOP;
    } else if (message.icon == MessageIcon::Exclamation) {
        style |= MB_ICONEXCLAMATION;
    }
    // Over a topmost menu window the box must not hide behind it.
    HWND owner = static_cast<HWND>(window);
    if (owner && !IsWindowVisible(owner))
        owner = nullptr;
    if (!owner)
        style |= MB_TOPMOST;
    MessageBoxW(owner, Wide(message.text).c_str(), Wide(message.title).c_str(), style);
}

} // namespace lumora::win32
