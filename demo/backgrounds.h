#pragma once

#include <QImage>

namespace lumora::demo {

// The pictures the demo menus stand on, painted to the places of their sheets.
QImage PaintMainBackground();
QImage PaintSubBackground();
QImage PaintFallbackBackground(); // the sub-menu's look, for the menu of a file type

} // namespace lumora::demo
