/*
 * Tries a reader fixed to BMP, then a fresh one that goes by content, whatever the file's suffix.
 */
#include "platform/backgroundimage.h"

#include <QImageReader>

namespace lumora {

QImage ReadBackgroundImage(const QString &nativePath)
{
    QImageReader bmp(nativePath, "bmp");
    QImage image = bmp.read();
    if (!image.isNull())
        return image;
    QImageReader any(nativePath);
    any.setDecideFormatFromContent(true);
    return any.read();
}

} // namespace lumora
