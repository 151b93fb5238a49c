#include "platform/backgroundimage.h"

#include "core/bitmapcheck.h"
#include "core/bitmappixels.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <cstring>

namespace lumora {

namespace {

// A BMP file the one bitmap rule passes, decoded as Windows shows it (and the other players do);
// a null image for any other.
QImage WindowsBitmap(const QByteArray &bytes)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    const std::optional<BitmapPixels> decoded = DecodeBitmapPixels(data, std::size_t(bytes.size()));
    if (!decoded)
        return {};
    QImage image(decoded->size.width, decoded->size.height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const std::size_t rowBytes = std::size_t(decoded->size.width) * sizeof(std::uint32_t);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), decoded->pixels.data() + std::size_t(y) * std::size_t(image.width()),
                    rowBytes);
    return image;
}

QImage ReadAnyImage(QImageReader &&bmp, QImageReader &&any)
{
    QImage image = bmp.read();
    if (!image.isNull())
        return image;
    any.setDecideFormatFromContent(true);
    return any.read();
}

} // namespace

QImage ReadBackgroundImage(const QString &nativePath)
{
    QFile file(nativePath);
    if (file.open(QIODevice::ReadOnly) && file.peek(2) == QByteArrayLiteral("BM")) {
        QByteArray bytes = file.readAll();
        const QImage windows = WindowsBitmap(bytes);
        if (!windows.isNull())
            return windows;
        QBuffer bmp(&bytes);
        QBuffer any(&bytes);
        return ReadAnyImage(QImageReader(&bmp, "bmp"), QImageReader(&any));
    }
    return ReadAnyImage(QImageReader(nativePath, "bmp"), QImageReader(nativePath));
}

} // namespace lumora
