/*
 * Builds a small disc in memory and writes it below a real folder, so that a test can alter its
 * copy before anything reaches the disk. The byte makers supply pictures and a silent WAV,
 * CleanFixtureMedium sets them beside two menus, and WriteFixtureMedium turns the maps into files,
 * menus, links and FIFOs, in that order. It stops at the first failure and leaves what it has
 * written so far.
 */
#include "support_fixturemedium.h"

#include "core/menuheader.h"
#include "platform/menufilesave.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <sys/stat.h>

namespace lumora::testing {

namespace {

// Fits a 200 x 150 background: three buttons end at 10 + 3 * 20 + 2 * 4 = 78, and their right edge
// at 10 + 80 = 90 stays clear of the text area that starts at 100.
MenuDefinition Menu(const std::u16string &caption)
{
    MenuDefinition menu;
    menu.header = HeaderLine(Writer::Programmer);
    menu.caption = caption;
    menu.bitmap = u"back.bmp";
    menu.buttonGap = 4;
    menu.buttonWide = 80;
    menu.buttonHigh = 20;
    menu.bTop = 10;
    menu.bLeft = 10;
    menu.mnx1 = 160;
    menu.mny1 = 4;
    menu.textArea = {100, 30, 190, 140};
    return menu;
}

QByteArray Encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage Picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

// Lowest byte first, as RIFF wants it: 8000 in 4 bytes becomes 40 1F 00 00. `bytes` must not
// exceed 4, the width of the value.
void Put(QByteArray &out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

} // namespace

QByteArray BmpBytes(int width, int height)
{
    return Encoded(Picture(width, height), "BMP");
}

QByteArray PngBytes(int width, int height)
{
    return Encoded(Picture(width, height), "PNG");
}

QByteArray WavBytes(int seconds)
{
    const quint32 data = quint32(8000 * seconds);
    QByteArray wav = "RIFF";
    // The RIFF size leaves out its own first 8 bytes, so the 44 header bytes count as 36; one
    // second gives 8036.
    Put(wav, 36 + data, 4);
    wav += "WAVEfmt ";
    Put(wav, 16, 4);
    Put(wav, 1, 2);    // PCM
    Put(wav, 1, 2);    // mono
    Put(wav, 8000, 4); // Hz
    Put(wav, 8000, 4); // bytes a second
    Put(wav, 1, 2);    // block
    Put(wav, 8, 2);    // bits
    wav += "data";
    Put(wav, data, 4);
    // Unsigned 8-bit samples rest at 0x80; zeros would be the lowest level, not silence.
    return wav + QByteArray(int(data), char(0x80));
}

FixtureMedium CleanFixtureMedium()
{
    FixtureMedium medium;
    MenuDefinition main = Menu(u"Fixture Disc");
    main.buttons = {{u"&Read me", u"\\docs\\readme.txt", 0, u"", u""},
                    {u"&More", u"lumo_02.ini", 0, u"", u""},
                    {u"E&xit", u"", 0, u"", u""}};
    MenuDefinition sub = Menu(u"Fixture Disc - more");
    sub.buttons = {{u"&Back", u"lumorun.ini", 0, u"", u""}, {u"&Setup", u"%setup.txt", 0, u"", u""}};
    medium.menus = {{QStringLiteral("lumorun.ini"), main}, {QStringLiteral("lumo_02.ini"), sub}};
    medium.files = {
        {QStringLiteral("autorun.inf"), "[autorun]\r\nopen=menu\\lumorun.exe\r\n"},
        {QStringLiteral("docs/readme.txt"), "Read me.\r\n"},
        {QStringLiteral("menu/lumorun.exe"), "MZ"},
        {QStringLiteral("menu/setup.txt"), "Setup.\r\n"},
        {QStringLiteral("menu/back.bmp"), BmpBytes(200, 150)},
        {QStringLiteral("menu/start.wav"), WavBytes(1)},
    };
    return medium;
}

bool WriteFixtureMedium(const FixtureMedium &medium, const QString &root)
{
    for (auto it = medium.files.begin(); it != medium.files.end(); ++it) {
        const QString path = root + u'/' + it.key();
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
            return false;
    }
    // Needed when no entry of `files` lies in menu/, since the loop above makes just the folders
    // its files need.
    QDir().mkpath(root + QStringLiteral("/menu"));
    for (auto it = medium.menus.begin(); it != medium.menus.end(); ++it) {
        if (!SaveMenuDefinition(it.value(), Writer::Programmer, root + QStringLiteral("/menu/") + it.key()))
            return false;
    }
    for (auto it = medium.links.begin(); it != medium.links.end(); ++it) {
        const QString path = root + u'/' + it.key();
        QDir().mkpath(QFileInfo(path).path());
        // The target goes in as written, so it may be relative to the link's folder, dangle or
        // loop.
        if (!QFile::link(it.value(), path))
            return false;
    }
    for (const QString &fifo : medium.fifos) {
        const QString path = root + u'/' + fifo;
        QDir().mkpath(QFileInfo(path).path());
        if (mkfifo(QFile::encodeName(path).constData(), 0644) != 0)
            return false;
    }
    return true;
}

} // namespace lumora::testing
