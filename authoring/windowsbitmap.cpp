/*
 * Judges whether a file's bytes are a bitmap that CheckBitmapFile accepts and, if not, words the
 * reason for an author. JudgeWindowsBitmapFile maps or reads the file and passes the bytes to
 * JudgeWindowsBitmap, which has Reason turn a fault into text.
 */
#include "authoring/windowsbitmap.h"

#include "core/bitmapcheck.h"
#include "core/wavformat.h"

#include <QFile>

namespace lumora {

namespace {

constexpr std::size_t CompressionAt = 30;
constexpr std::uint32_t Jpeg = 4, Png = 5;

std::u16string OtherFormat(std::string_view head)
{
    // substr from 0 accepts a text shorter than the signature, so a tiny file just fails to match.
    if (head.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8))
        return u"it is a PNG file";
    if (head.substr(0, 3) == "\xff\xd8\xff")
        return u"it is a JPEG file";
    if (head.substr(0, 4) == "GIF8")
        return u"it is a GIF file";
    return u"it is no BMP file";
}

std::u16string UnsupportedKind(std::string_view bytes)
{
    const std::uint32_t headerSize = LittleEndian32(bytes, 14);
    // The 12-byte header has no compression field, and the size test keeps the four bytes at 30 to
    // 33 within the data.
    if (headerSize != 12 && bytes.size() >= CompressionAt + 4) {
        const std::uint32_t compression = LittleEndian32(bytes, CompressionAt);
        if (compression == Jpeg || compression == Png)
            return u"it holds a compressed (JPEG or PNG) picture inside the BMP";
    }
    return u"its header, pixel format or compression is not one Windows reads";
}

std::u16string Reason(BitmapFault fault, std::string_view bytes)
{
    switch (fault) {
    case BitmapFault::None:
        return {};
    case BitmapFault::NotABitmap:
        return OtherFormat(bytes);
    case BitmapFault::Unsupported:
        return UnsupportedKind(bytes);
    case BitmapFault::CutHeader:
        return u"the file is cut short in its header";
    case BitmapFault::CutPalette:
        return u"the file ends inside its colour table";
    case BitmapFault::CutPixels:
        break;
    }
    return u"the file ends before its last row of pixels";
}

} // namespace

WindowsBitmapVerdict JudgeWindowsBitmap(std::string_view bytes)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    // Fewer than two bytes are settled here, so the null data of an empty view does not reach
    // CheckBitmapFile.
    const BitmapFault fault = bytes.size() < 2 || bytes.substr(0, 2) != "BM"
                                  ? BitmapFault::NotABitmap
                                  : CheckBitmapFile(data, bytes.size());
    if (fault != BitmapFault::None)
        return {false, Reason(fault, bytes), {}};
    return {true, {}, BitmapPictureSize(data, bytes.size()).value_or(Size{})};
}

WindowsBitmapVerdict JudgeWindowsBitmapFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {false, u"the file cannot be read"};
    // An empty file cannot be mapped; judged as no bytes, it is reported as "it is no BMP file".
    if (file.size() == 0)
        return JudgeWindowsBitmap({});
    // Mapped, as the player maps it: only the pages the guard looks at are read.
    if (const uchar *mapped = file.map(0, file.size()))
        return JudgeWindowsBitmap(
            std::string_view(reinterpret_cast<const char *>(mapped), size_t(file.size())));
    // Reached when mapping fails. The verdict owns its text and size, so it outlives the mapping
    // and this buffer.
    const QByteArray bytes = file.readAll();
    return JudgeWindowsBitmap(std::string_view(bytes.constData(), size_t(bytes.size())));
}

} // namespace lumora
