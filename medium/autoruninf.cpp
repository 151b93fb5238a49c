/*
 * Splits a medium's autorun.inf into its values and works out which part of an open= line is the
 * program. FindAutorunProgram joins this to the disk: it hands AutorunProgram a test that looks
 * candidates up on the medium, then looks up the winner once more for its native path.
 */
#include "medium/autoruninf.h"

#include "medium/mediumentry.h"
#include "platform/programlocation.h"

#include <QRegularExpression>
#include <QStringList>

namespace lumora {

AutorunInf ParseAutorunInf(const QByteArray &bytes)
{
    AutorunInf inf;
    bool inSection = false;
    // Written on Windows in its code page; the paths it names are plain ASCII on every medium we
    // know, and Latin-1 keeps any other byte as one character.
    const QStringList lines =
        QString::fromLatin1(bytes).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (qsizetype number = 0; number < lines.size(); ++number) {
        const QString line = lines[number].trimmed();
        // Any other header ends the section; a second [autorun] opens it again, and a key that
        // comes again replaces the earlier value.
        if (line.startsWith(u'[')) {
            inSection = line.compare(QLatin1String("[autorun]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        // Only the first "=" splits, so "label=a=b" gives the label "a=b".
        const qsizetype equals = line.indexOf(u'=');
        if (!inSection || equals < 0)
            continue;
        const QString key = line.left(equals).trimmed().toLower();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == QLatin1String("open")) {
            inf.open = value;
            inf.openLine = int(number) + 1;
        }
        if (key == QLatin1String("icon")) {
            inf.icon = value;
        } else if (key == QLatin1String("label")) {
            inf.label = value;
        }
    }
    return inf;
}

QString AutorunProgram(const QString &open, const std::function<bool(const QString &)> &isProgram)
{
    const QString text = open.trimmed();
    // Without a closing quote, all the text after the opening one is the program.
    if (text.startsWith(u'"')) {
        const qsizetype end = text.indexOf(u'"', 1);
        return end < 0 ? text.mid(1) : text.mid(1, end - 1);
    }
    const qsizetype firstSpace = text.indexOf(u' ');
    // Shorter candidates go first. With no `isProgram` the loop is skipped and the first word is
    // the answer.
    for (qsizetype space = firstSpace; space >= 0 && isProgram; space = text.indexOf(u' ', space + 1)) {
        if (isProgram(text.left(space)))
            return text.left(space);
    }
    if (isProgram && isProgram(text))
        return text;
    return firstSpace < 0 ? text : text.left(firstSpace);
}

AutorunStart FindAutorunProgram(const QString &root, const QString &open)
{
    // Takes its argument by value, so turning "\" into "/" for the lookup leaves the spelling kept
    // in `start.program` alone.
    const auto fileAt = [&root](QString program) {
        program.replace(u'\\', u'/');
        const QString found = program.isEmpty() ? QString() : FindCaseInsensitive(root, program);
        return IsMediumFile(root, found) ? found : QString();
    };
    AutorunStart start;
    start.program = AutorunProgram(open, [&](const QString &program) { return !fileAt(program).isEmpty(); });
    start.native = fileAt(start.program);
    return start;
}

QString AutorunOpenValue(const QString &program)
{
    return program.contains(u' ') ? u'"' + program + u'"' : program;
}

} // namespace lumora
