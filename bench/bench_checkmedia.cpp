// Writes a medium for the check benchmark (bench/check.sh): MENUS menus of 20 buttons each, all on
// one shared back.bmp, the first button of each leading to the next menu, the last one ending the
// player and the others opening documents of the medium.
//   bench_checkmedia FOLDER MENUS

#include "core/menuheader.h"
#include "core/menuwriter.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>
#include <cstdlib>

using namespace lumora;

namespace {

constexpr int ButtonsPerMenu = 20;
// Next and Exit take the other two buttons, so 20 - 2 = 18 are left for documents.
constexpr int Documents = ButtonsPerMenu - 2;

// Index 0 gives lumorun.ini and 1 gives lumo_001.ini. The padding is a minimum width, so 1000
// gives lumo_1000.ini and names stay distinct.
QString MenuName(int index)
{
    return index == 0 ? QStringLiteral("lumorun.ini")
                      : QStringLiteral("lumo_%1.ini").arg(index, 3, 10, QChar(u'0'));
}

MenuDefinition Menu(int index, int menus)
{
    MenuDefinition menu;
    menu.header = HeaderLine(Writer::Programmer);
    menu.caption = QStringLiteral("Menu %1").arg(index + 1).toStdU16String();
    menu.bitmap = u"back.bmp";
    menu.buttonGap = 4;
    menu.buttonWide = 120;
    menu.buttonHigh = 20;
    menu.bTop = 10;
    menu.bLeft = 10;
    menu.mnx1 = 700;
    menu.mny1 = 4;
    menu.textArea = {200, 30, 500, 400};
    // The last menu leads back to the first, so the menus form a ring; with MENUS 1 the only menu
    // leads to itself.
    const QString next = index + 1 < menus ? MenuName(index + 1) : MenuName(0);
    menu.buttons.push_back({u"Next", next.toStdU16String(), 0, u"", u""});
    for (int i = 0; i < Documents; ++i) {
        // Must name the same files as the loop in main writes: doc_00.txt to doc_17.txt, under the
        // captions Document 1 to Document 18.
        const QString document = QStringLiteral("\\docs\\doc_%1.txt").arg(i, 2, 10, QChar(u'0'));
        menu.buttons.push_back({QStringLiteral("Document %1").arg(i + 1).toStdU16String(),
                                document.toStdU16String(), 0, u"", u""});
    }
    menu.buttons.push_back({u"Exit", u"", 0, u"", u""});
    return menu;
}

// Replaces a file that is already there; a write that takes fewer bytes than given counts as
// failed.
bool Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char *argv[])
{
    // atoi gives 0 for text that is no number, so that ends in the usage message too.
    if (argc != 3 || std::atoi(argv[2]) < 1) {
        std::fprintf(stderr, "usage: bench_checkmedia FOLDER MENUS\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const int menus = std::atoi(argv[2]);
    // A folder that cannot be made is noticed below, when the first file in it fails to open.
    QDir(root).mkpath(QStringLiteral("menu"));
    QDir(root).mkpath(QStringLiteral("docs"));
    // From here on `written` stays false after the first failure: && then skips each later write,
    // though the loops run to their end.
    bool written = Write(root + "/autorun.inf", "[autorun]\r\nopen=menu\\lumorun.exe\r\n") &&
                   Write(root + "/menu/lumorun.exe", "MZ");
    QImage back(800, 600, QImage::Format_RGB32);
    back.fill(Qt::darkCyan);
    written = written && back.save(root + "/menu/back.bmp", "BMP");
    for (int i = 0; i < Documents; ++i)
        written =
            written && Write(root + QStringLiteral("/docs/doc_%1.txt").arg(i, 2, 10, QChar(u'0')), "text\n");
    for (int i = 0; i < menus; ++i) {
        const std::string bytes = ComposeMenuDefinition(Menu(i, menus), Writer::Programmer);
        written = written && Write(root + "/menu/" + MenuName(i), QByteArray::fromStdString(bytes));
    }
    if (!written) {
        std::fprintf(stderr, "bench_checkmedia: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
