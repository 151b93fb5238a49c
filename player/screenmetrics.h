#pragma once

#include <QSize>

namespace lumora {

struct ScreenMetrics {
    int twipp = 15;
    QSize sizeTwips{1024 * 15, 768 * 15};
};

// Twips per pixel from the primary screen's logical dpi, and the screen's size in twips.
ScreenMetrics PrimaryScreenMetrics();

} // namespace lumora
