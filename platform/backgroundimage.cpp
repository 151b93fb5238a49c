#include "platform/backgroundimage.h"

#include "core/bitmappixels.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace lumora {

namespace {

// A BMP file the one bitmap rule passes, decoded as Windows shows it (and the other players do);
// a null image for any other.
QImage WindowsBitmap(const QByteArray &bytes)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    const std::size_t size = std::size_t(bytes.size());
    const std::optional<Size> pictureSize = DecodableBitmapSize(data, size);
    if (!pictureSize)
        return {};
    QImage image(pictureSize->width, pictureSize->height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    // Format_RGB32 holds 0xffRRGGBB.
    auto *pixels = reinterpret_cast<std::uint32_t *>(image.bits());
    const std::size_t rowPixels = std::size_t(image.bytesPerLine()) / sizeof(std::uint32_t);
    if (!DecodeBitmapInto(data, size, pixels, rowPixels, 0xFF000000u))
        return {};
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

// Qt's reader shows plain rows of 1 to 32 bits as Windows does, but leaves what no run of a
// run-length picture reaches as the memory held it, and widens channels of masks narrower than
// 8 bits short of full (31 of 5 bits to 248): such files decode in the core, the rest in Qt.
bool QtReaderMisreads(const QByteArray &head)
{
    if (head.size() < 34 || !head.startsWith(QByteArrayLiteral("BM")))
        return false;
    const auto byte = [&head](int at) { return std::uint32_t(static_cast<unsigned char>(head[at])); };
    const std::uint32_t headerSize = byte(14) | byte(15) << 8 | byte(16) << 16 | byte(17) << 24;
    const std::uint32_t bits = byte(28) | byte(29) << 8;
    const std::uint32_t compression = byte(30) | byte(31) << 8 | byte(32) << 16 | byte(33) << 24;
    return headerSize >= 40 && (bits == 16 || compression == 1 || compression == 2 || compression == 3);
}

} // namespace

QImage ReadBackgroundImage(const QString &nativePath)
{
    QFile file(nativePath);
    if (file.open(QIODevice::ReadOnly) && QtReaderMisreads(file.peek(34))) {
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
