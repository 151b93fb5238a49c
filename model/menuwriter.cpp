/*
 * Turns a MenuDefinition into the bytes of a menu file and stores them. ComposeMenuDefinition
 * gathers the header, the settings, five lines for each button and the closing empty lines in one
 * list, then joins and encodes it. SaveMenuDefinition passes a QSaveFile to WriteMenuDefinition,
 * which can write to other devices as well. The header comes from the Writer and the program
 * version, not from menu.header.
 */
#include "model/menuwriter.h"

#include "model/codepage1252.h"
#include "model/linebreaks.h"
#include "model/numbertext.h"

#include <QIODevice>
#include <QSaveFile>
#include <QStringList>

namespace lumora {

namespace {

QString Version()
{
    return QStringLiteral("%1.%2.%3")
        .arg(LUMORA_VERSION_MAJOR)
        .arg(LUMORA_VERSION_MINOR)
        .arg(LUMORA_VERSION_PATCH);
}

// A single-line text that held a line break would shift every line after it and so ruin the
// whole file; such a break is dropped.
QString SingleLine(QString text)
{
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

// The order must match SettingLines in the reader, since a value is known only by its line; a
// field added or moved here must be added or moved there too.
void AppendSettings(QStringList &lines, const MenuDefinition &menu)
{
    lines << SingleLine(menu.caption) << SingleLine(menu.bitmap) << FormatWhole(menu.displayPos)
          << FormatWhole(menu.buttonGap) << FormatWhole(menu.buttonWide) << FormatWhole(menu.buttonHigh)
          << FormatSingle(menu.bTop) << FormatSingle(menu.bLeft) << FormatWhole(menu.alignVal)
          << FormatWhole(menu.mnx1) << FormatWhole(menu.mny1) << EncodeLineBreaks(menu.defText)
          << FormatSingle(menu.fontSize) << FormatBoolean(menu.bold) << FormatBoolean(menu.italic)
          << FormatBoolean(menu.underline) << FormatWhole(menu.msgR) << FormatWhole(menu.msgG)
          << FormatWhole(menu.msgB) << FormatWhole(menu.ftx1) << FormatWhole(menu.fty1)
          << FormatWhole(menu.ftx2) << FormatWhole(menu.fty2) << FormatWhole(menu.animation);
}

// The same five lines, in the same order, as ReadButton takes them.
void AppendButton(QStringList &lines, const MenuButton &button)
{
    lines << SingleLine(button.caption) << SingleLine(button.command) << FormatWhole(button.exitFlag)
          << SingleLine(button.argument) << EncodeLineBreaks(button.description);
}

// The editor ends the list with one empty line, the wizard with two.
int ClosingLines(Writer writer)
{
    return writer == Writer::Programmer ? 1 : 2;
}

} // namespace

QString WriterTitle(Writer writer)
{
    return writer == Writer::Programmer ? QStringLiteral("Lumora Programmer")
                                        : QStringLiteral("Lumora Setup Wizard");
}

QString HeaderLine(Writer writer)
{
    return WriterTitle(writer) + QStringLiteral(" Menu Definition File. Version: ") + Version();
}

bool IsAcceptedHeader(const QString &line)
{
    // The whole line must match, version and letter case included.
    return line == HeaderLine(Writer::Programmer) || line == HeaderLine(Writer::SetupWizard);
}

QByteArray ComposeMenuDefinition(const MenuDefinition &menu, Writer writer)
{
    QStringList lines{HeaderLine(writer)};
    AppendSettings(lines, menu);
    for (const MenuButton &button : menu.buttons) {
        AppendButton(lines, button);
    }
    // With one closing line the last button line is followed by three CR LF in all: one from the
    // join and two added at the end. With two closing lines there are four.
    for (int i = 0; i < ClosingLines(writer); ++i) {
        lines << QString();
    }
    // Every line ends with CR LF, and the file with one more.
    QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n");
    return EncodeWindows1252(text);
}

bool WriteMenuDefinition(const MenuDefinition &menu, Writer writer, QIODevice &device)
{
    const QByteArray bytes = ComposeMenuDefinition(menu, writer);
    // A write that takes only part of the bytes counts as a failure.
    return device.write(bytes) == bytes.size();
}

bool SaveMenuDefinition(const MenuDefinition &menu, Writer writer, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (!WriteMenuDefinition(menu, writer, file)) {
        file.cancelWriting();
        return false;
    }
    // The file at the path is replaced only here, and commit also fails if an earlier write error
    // was recorded.
    return file.commit();
}

} // namespace lumora
