#pragma once

#include <QImage>
#include <QString>

namespace lumora {

// How the Linux player decodes a menu's background: a BMP file the Windows player shows, the kind
// media are authored with, as Windows shows it (core/bitmappixels.h); else as a BMP file Qt
// reads, then as any other picture Qt reads. A null image when nothing decodes it.
QImage ReadBackgroundImage(const QString &nativePath);

} // namespace lumora
