// lumorun-x11: the menu player for a Linux desktop with nothing installed, on the X server alone.

#include "core/displayscale.h"
#include "core/utf8text.h"
#include "x11/desktopdpi.h"
#include "x11/player.h"
#include "x11/programplace.h"
#include "x11/singleinstance.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char Usage[] = "usage: lumorun-x11 [MENUFILE]\n"
                     "Shows the menu lumorun.ini of the program directory, or the menu file named.\n"
                     "Other options: --help, --version. The manual: man lumorun\n";

// A request the server refuses (a window gone, a property it does not know) costs the player
// that request, not its life.
int ReportXError(Display *display, XErrorEvent *error)
{
    char text[128] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "lumorun-x11: the X server refused request %d: %s\n", int(error->request_code),
                 text);
    return 0;
}

// The menu file is what follows the program's name, its words joined by spaces, as the Windows
// command line hands it over whole.
std::u16string CommandLine(int argc, char *argv[])
{
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            line += ' ';
        line += argv[i];
    }
    return lumora::Utf16(line);
}

} // namespace

int main(int argc, char *argv[])
{
    using namespace lumora;
    using namespace lumora::x11;
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("lumorun-x11 (Lumora) %d.%d.%d\n", LUMORA_VERSION_MAJOR, LUMORA_VERSION_MINOR,
                    LUMORA_VERSION_PATCH);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(Usage, stdout);
        return 0;
    }

    const ProgramPlace place = ProgramPlaceFromEnvironment();
    // The same lock as the Qt player's: neither starts beside the other.
    const SingleInstance single("lumorun", place.nativeDirectory);
    if (!single.isFirst())
        return 0;

    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "lumorun-x11: cannot open the display \"%s\"\n", XDisplayName(nullptr));
        return 1;
    }
    XSetErrorHandler(ReportXError);
    const int screen = DefaultScreen(display);
    // The menu is shown at the desktop's scale, as the Qt player shows it: the screen is measured
    // in pixels of the menu's design.
    const DisplayScale scale(DesktopDpi(display));
    const Size screenTwips{scale.deviceToTwips(DisplayWidth(display, screen)),
                           scale.deviceToTwips(DisplayHeight(display, screen))};
    {
        Player player(PlayerSetup{display, place, screenTwips, scale.dpi()});
        if (player.start(CommandLine(argc, argv)))
            player.run();
    }
    XCloseDisplay(display);
    return 0;
}
