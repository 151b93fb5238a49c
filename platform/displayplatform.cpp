#include "platform/displayplatform.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>

namespace lumora {

namespace {

bool IsSet(const char *name)
{
    return !qEnvironmentVariableIsEmpty(name);
}

bool IsWayland(const QByteArray &platform)
{
    return platform.startsWith("wayland");
}

} // namespace

void ChooseDisplayPlatform(const char *programName)
{
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty()) {
        // Qt itself would take Wayland whenever XDG_SESSION_TYPE says so, and X11 otherwise even
        // where only a Wayland display exists.
        if (IsSet("DISPLAY"))
            platform = "xcb";
        else if (IsSet("WAYLAND_DISPLAY"))
            platform = "wayland";
        if (!platform.isEmpty()) {
            qputenv("QT_QPA_PLATFORM", platform);
            // Once the application has its platform, the programs it starts choose their own.
            qAddPreRoutine([] { qunsetenv("QT_QPA_PLATFORM"); });
        }
    }
    if (IsWayland(platform))
        std::fprintf(stderr,
                     "%s: on Wayland the windows cannot take their place on the screen nor stay on "
                     "top of other windows (an X display, DISPLAY, gives both)\n",
                     programName);
}

bool WindowsTakeTheirPosition()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace lumora
