// lumorun.exe: the menu player for Windows.

#include "core/displayscale.h"
#include "win32/commandlinetail.h"
#include "win32/folderfiles.h"
#include "win32/player.h"
#include "win32/screendpi.h"
#include "win32/singleinstance.h"
#include "win32/widetext.h"

#include <windows.h>

#include <cstdlib>

namespace {

constexpr UINT CrashExitCode = 3;

// A crash in any thread ends the whole process at once, without the system's crash dialog: while
// that dialog stood, or while the sound threads of a process whose window thread had died kept
// it alive, the single-instance lock stayed held and every later start ended silently.
LONG WINAPI EndAfterCrash(EXCEPTION_POINTERS *)
{
    TerminateProcess(GetCurrentProcess(), CrashExitCode);
    return EXCEPTION_EXECUTE_HANDLER;
}

// A 32-bit program on 64-bit Windows 7 loses an exception thrown in a window procedure called
// back from the system: the system swallows it and the program runs on in a broken state. Where
// the system offers the switch, such exceptions reach the filter above like any other.
void LetCallbackExceptionsThrough()
{
    using GetPolicy = BOOL WINAPI(LPDWORD);
    using SetPolicy = BOOL WINAPI(DWORD);
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    const auto get = reinterpret_cast<GetPolicy *>(
        reinterpret_cast<void *>(GetProcAddress(kernel, "GetProcessUserModeExceptionPolicy")));
    const auto set = reinterpret_cast<SetPolicy *>(
        reinterpret_cast<void *>(GetProcAddress(kernel, "SetProcessUserModeExceptionPolicy")));
    constexpr DWORD CallbackFilterEnabled = 0x1;
    DWORD flags = 0;
    if (get && set && get(&flags))
        set(flags & ~CallbackFilterEnabled);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    using namespace lumora;
    using namespace lumora::win32;
    // The menu is scaled by the player itself, to the monitor's dpi: the system must not stretch
    // it as a picture. The manifest says so already; the call covers a start that ignores it.
    DeclarePerMonitorDpiAwareness();
    SetUnhandledExceptionFilter(EndAfterCrash);
    LetCallbackExceptionsThrough();
    const std::u16string directory = FolderFiles::ExecutableDirectory();
    const SingleInstance single(u"lumorun", directory);
    if (!single.isFirst())
        return 0;

    // The menu's twips keep their design meaning, 15 to the pixel; the screen is measured in them.
    const DisplayScale scale(WindowDpi(nullptr));
    const Size screenTwips{scale.deviceToTwips(GetSystemMetrics(SM_CXSCREEN)),
                           scale.deviceToTwips(GetSystemMetrics(SM_CYSCREEN))};

    Player player(PlayerSetup{instance, directory, scale.dpi(), screenTwips});
    if (!player.start(CommandLineTail(FromWide(GetCommandLineW()))))
        return 0;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // The dialog manager gives the buttons Tab, Enter, Space and Alt + the underlined letter.
        if (!IsDialogMessageW(player.window(), &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return 0;
}

// The standard terminate handler writes the exception's name to a console that this program does
// not have; its name demangler alone would be a sixth of the executable. Nor does it abort(): the
// runtime would show its own box first, with the single-instance lock still held.
namespace __gnu_cxx {
void __verbose_terminate_handler()
{
    TerminateProcess(GetCurrentProcess(), CrashExitCode);
    std::abort();
}
} // namespace __gnu_cxx
