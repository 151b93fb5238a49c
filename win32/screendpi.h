#pragma once

#include <windows.h>

namespace lumora::win32 {

// The player draws its menu at the dpi of the monitor it stands on, so the system must not
// stretch its window: it says it is aware of each monitor's dpi, in the strongest form the system
// knows (Windows 10 1703, then 8.1, then Vista's system-wide form).
void DeclarePerMonitorDpiAwareness();

// The dpi of the monitor that shows the window (the system's dpi where monitors do not have one
// of their own, or for a null window).
int WindowDpi(HWND window);

} // namespace lumora::win32
