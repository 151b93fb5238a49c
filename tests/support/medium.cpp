/*
 * Lays out a player's medium as real files. The constructor makes the menu folder and autorun.inf,
 * the write and copy methods then put files into that folder by bare name, and location()
 * describes the result to the code under test.
 */
#include "tests/support/medium.h"

#include "core/menuwriter.h"
#include "tests/support/files.h"

#include <QDir>
#include <QFile>

namespace lumora::test {

Medium::Medium()
{
    // Must come before any file is put in the folder: opening a QFile for writing does not make
    // missing folders.
    QDir(m_dir.path()).mkpath(QStringLiteral("menu"));
    WriteFile(m_dir.filePath(QStringLiteral("autorun.inf")), "[autorun]\r\nopen=menu\\lumorun\r\n");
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
    WriteFile(QDir(programDirectory()).filePath(name), bytes);
}

void Medium::writeBitmap(const QString &name, QSize size, QColor colour)
{
    WriteBitmap(QDir(programDirectory()).filePath(name), size, colour);
}

void Medium::copyData(const QString &relativeDataPath, const QString &name)
{
    QFile::copy(TestData(relativeDataPath), QDir(programDirectory()).filePath(name));
}

ProgramLocation Medium::location() const
{
    return ProgramLocation::ForDirectory(programDirectory(), root(), QLatin1Char('D'));
}

} // namespace lumora::test
