/*
 * Writes the tool's output: JSON on standard output as UTF-8, other lines in the local 8-bit
 * encoding, errors as prefixed lines on standard error.
 */
#include "tools/tooloutput.h"

#include <QJsonDocument>

namespace lumora {

void PrintJson(const QJsonObject &object)
{
    std::fputs(QJsonDocument(object).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputc('\n', stdout);
}

void PrintLine(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
}

void PrintError(const QString &text)
{
    PrintLine(stderr, QStringLiteral("lumotool: ") + text);
}

int Fail(ExitStatus status, const QString &text)
{
    PrintError(text);
    return status;
}

} // namespace lumora
