#include "support_playerfixture.h"

#include "core/menuwriter.h"
#include "view/coreconvert.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace lumora::test {

void RecordingSound::play(const QString &nativePath, bool wait)
{
    played.append({QFileInfo(nativePath).fileName(), wait});
}

QStringList RecordingSound::names() const
{
    QStringList list;
    for (const Played &p : played)
        list.append(p.name);
    return list;
}

Medium::Medium()
{
    QDir(m_dir.path()).mkpath(QStringLiteral("menu"));
    QFile autorun(m_dir.filePath(QStringLiteral("autorun.inf")));
    autorun.open(QIODevice::WriteOnly);
    autorun.write("[autorun]\r\nopen=menu\\lumorun\r\n");
}

QString Medium::programDirectory() const
{
    return m_dir.filePath(QStringLiteral("menu"));
}

void Medium::writeMenu(const QString &name, const MenuDefinition &menu)
{
    writeRaw(name, QByteArray::fromStdString(ComposeMenuDefinition(menu, Writer::Programmer)));
}

void Medium::writeRaw(const QString &name, const QByteArray &bytes)
{
    QFile file(QDir(programDirectory()).filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

void Medium::writeBitmap(const QString &name, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.save(QDir(programDirectory()).filePath(name), "BMP");
}

void Medium::copyData(const QString &relativeDataPath, const QString &name)
{
    QFile::copy(QStringLiteral(LUMORA_TEST_DATA "/") + relativeDataPath,
                QDir(programDirectory()).filePath(name));
}

ProgramLocation Medium::location() const
{
    return ProgramLocation::ForDirectory(programDirectory(), root(), QLatin1Char('D'));
}

MenuDefinition SampleMenu(int buttons)
{
    MenuDefinition menu;
    menu.header = HeaderLine(Writer::Programmer);
    menu.caption = u"Sample";
    menu.bitmap = u"back.bmp";
    menu.buttonGap = 5;
    menu.buttonWide = 120;
    menu.buttonHigh = 25;
    menu.bTop = 40;
    menu.bLeft = 30;
    menu.mnx1 = 600;
    menu.mny1 = 8;
    menu.defText = u"Welcome\rHave fun";
    menu.msgR = 255;
    menu.ftx1 = 200;
    menu.fty1 = 50;
    menu.ftx2 = 600;
    menu.fty2 = 300;
    for (int i = 0; i < buttons; ++i) {
        menu.buttons.push_back(MenuButton{ToCore(QStringLiteral("Button %1").arg(i)),
                                          ToCore(QStringLiteral("\\docs\\file%1.txt").arg(i)), 0, u"",
                                          ToCore(QStringLiteral("About button %1").arg(i))});
    }
    return menu;
}

PlayerRig::PlayerRig(const ProgramLocation &location)
{
    player = std::make_unique<Player>(
        PlayerServices{location, &messages, &shell, &sound, &stacking, 15, QSize(1024 * 15, 768 * 15)});
}

} // namespace lumora::test
