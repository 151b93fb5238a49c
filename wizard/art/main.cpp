// makebannerpicture OUTPUT.cpp: paints the wizard's banner at the usual screen resolution and
// writes its pixels as the C++ source of BannerPicture(), so that the wizard's first frame copies
// them instead of evaluating the gradients and laying out the rotated name.

#include "wizard/art/bannerart.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <cstdio>

namespace {

int Pixels(int twips)
{
    return qRound(double(twips) / lumora::wizard::BannerPictureTwipsPerPixel);
}

// The format of the window the banner is painted into on the screen.
QImage PaintedPicture()
{
    QImage picture(Pixels(lumora::wizard::BannerWidthTwips), Pixels(lumora::wizard::BannerHeightTwips),
                   QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    lumora::wizard::PaintBannerArt(painter, picture.size());
    return picture;
}

void WriteSource(QTextStream &out, const QImage &picture)
{
    out << "// Written by makebannerpicture at build time: the banner's pixels.\n"
           "#include \"wizard/art/bannerpicture.h\"\n\n"
           "namespace lumora::wizard {\n\nnamespace {\n\nconst unsigned int Pixels[] = {\n";
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            out << "0x" << QString::number(line[x], 16) << "u,";
        }
        out << '\n';
    }
    out << "};\n\n} // namespace\n\nQImage BannerPicture()\n{\n"
        << "    return QImage(reinterpret_cast<const uchar *>(Pixels), " << picture.width() << ", "
        << picture.height() << ", " << picture.width() * 4 << ", QImage::Format_RGB32);\n"
        << "}\n\n} // namespace lumora::wizard\n";
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makebannerpicture OUTPUT.cpp\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "makebannerpicture: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&file);
    WriteSource(out, PaintedPicture());
    out.flush();
    return file.error() == QFileDevice::NoError ? 0 : 1;
}
