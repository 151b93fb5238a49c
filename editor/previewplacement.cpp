#include "editor/previewplacement.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace lumora {

namespace {

// The top-left corner that keeps a window of that size on the screen; a window larger than
// the screen keeps its left or top edge (and the control at its corner) in sight.
QPoint KeptOnScreen(const QRect &screen, QRect window)
{
    const int x = std::max(screen.left(), std::min(window.left(), screen.right() + 1 - window.width()));
    const int y = std::max(screen.top(), std::min(window.top(), screen.bottom() + 1 - window.height()));
    return {x, y};
}

long long CoveredArea(const QRect &a, const QRect &b)
{
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : (long long)both.width() * both.height();
}

int Distance(QPoint a, QPoint b)
{
    return std::abs(a.x() - b.x()) + std::abs(a.y() - b.y());
}

} // namespace

QPoint PreviewPlaceClearOf(const QRect &screen, const QRect &settings, const QRect &preview)
{
    if (!preview.intersects(settings))
        return preview.topLeft();
    const QPoint from = preview.topLeft();
    const std::array<QPoint, 4> beside = {
        QPoint(settings.right() + 1, from.y()),              // right of it
        QPoint(settings.left() - preview.width(), from.y()), // left of it
        QPoint(from.x(), settings.bottom() + 1),             // below it
        QPoint(from.x(), settings.top() - preview.height()), // above it
    };
    // A move must uncover some of the preview: otherwise it stays where the menu puts it.
    QPoint best = from;
    long long bestCovered = CoveredArea(preview, settings);
    int bestDistance = 0;
    for (const QPoint &place : beside) {
        const QPoint kept = KeptOnScreen(screen, QRect(place, preview.size()));
        const long long covered = CoveredArea(QRect(kept, preview.size()), settings);
        const int distance = Distance(kept, from);
        if (covered < bestCovered || (covered == bestCovered && distance < bestDistance)) {
            best = kept;
            bestCovered = covered;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace lumora
