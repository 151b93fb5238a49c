#include "x11/desktopdpi.h"

#include "core/displayscale.h"

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <algorithm>
#include <charconv>
#include <string>

namespace lumora::x11 {

std::optional<int> DpiOfResource(std::string_view value)
{
    const size_t first = value.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return std::nullopt;
    value = value.substr(first, value.find_last_not_of(" \t\r\n") + 1 - first);
    int dpi = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), dpi);
    if (error != std::errc() || end != value.data() + value.size() || dpi <= 0)
        return std::nullopt;
    return dpi;
}

int DesktopDpi(Display *display)
{
    const char *resources = display ? XResourceManagerString(display) : nullptr;
    if (!resources)
        return DesignDpi;
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources);
    if (!database)
        return DesignDpi;
    char *type = nullptr;
    XrmValue value{};
    std::optional<int> dpi;
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr)
        dpi = DpiOfResource(std::string_view(value.addr));
    XrmDestroyDatabase(database);
    return std::max(DesignDpi, dpi.value_or(DesignDpi));
}

} // namespace lumora::x11
