#pragma once

#include "core/menuloader.h"
#include "platform/messages.h"

#include <QImage>

#include <QString>
#include <optional>

namespace lumora {

// A menu file loaded the way the player's start-up loads it, without a window: what lumotool
// prints and draws. The file's directory plays the program directory.
struct InspectionOptions {
    QString menuPath;
    int twipp = 15;
    QSize screenPixels{1024, 768};
};

struct Inspection {
    MenuLoader loader;
    QImage background;              // of the menu loaded
    bool shown = false;             // the player would show the menu
    std::optional<Message> message; // the first message the player would show
    QImage sharpBackground;         // the background's twin of twice the size, at a scale that shows it
};

Inspection InspectMenu(const InspectionOptions &options);

} // namespace lumora
