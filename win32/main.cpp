// lumorun.exe: the menu player for Windows.

#include "core/layout.h"
#include "win32/commandlinetail.h"
#include "win32/player.h"
#include "win32/programfolder.h"
#include "win32/singleinstance.h"
#include "win32/widetext.h"

#include <windows.h>

#include <cstdlib>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    using namespace lumora;
    // Places are worked out in pixels of the real screen, not of a scaled one. The manifest says
    // so already; the call covers a start that ignores it.
    SetProcessDPIAware();
    const std::u16string directory = ProgramDirectory();
    const SingleInstance single(u"lumorun", directory);
    if (!single.isFirst())
        return 0;

    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    const int twipp = TwipsPerPixel(dpi);
    const Size screenTwips{GetSystemMetrics(SM_CXSCREEN) * twipp, GetSystemMetrics(SM_CYSCREEN) * twipp};

    Player player(PlayerSetup{instance, directory, twipp, dpi, screenTwips});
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
// not have; its name demangler alone would be a sixth of the executable.
namespace __gnu_cxx {
void __verbose_terminate_handler()
{
    std::abort();
}
} // namespace __gnu_cxx
