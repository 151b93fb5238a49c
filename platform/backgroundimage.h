#pragma once

#include <QImage>
#include <QString>

namespace lumora {

// How the Linux player decodes a menu's background: as a BMP file first, the kind media are
// authored with, then as any other picture Qt reads. A null image when nothing decodes it.
QImage ReadBackgroundImage(const QString &nativePath);

} // namespace lumora
