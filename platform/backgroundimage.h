#pragma once

#include <QImage>
#include <QString>

namespace lumora {

// How the Linux player decodes a menu's background: as a BMP file first, the kind media are
// authored with, as Windows shows it (the kinds Qt's reader shows otherwise decode in the core,
// core/bitmappixels.h), then as any other picture Qt reads. A null image when nothing decodes it.
QImage ReadBackgroundImage(const QString &nativePath);

} // namespace lumora
