#pragma once

#include <QImage>

namespace lumora::demo {

// The pictures the demo menus stand on, painted to the places of their sheets.
QImage PaintMainBackground();
QImage PaintSubBackground();

} // namespace lumora::demo
