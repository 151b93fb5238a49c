#pragma once

#include <QJsonObject>
#include <QString>

#include <cstdio>

namespace lumora {

// What lumotool's exit status tells a script, the same for every verb: done; refused (the
// program would refuse, or an output could not be written); a usage error.
enum ExitStatus : int { Done = 0, Refused = 1, UsageError = 2 };

// One JSON object as one line on standard output.
void PrintJson(const QJsonObject &object);

// One line of text on `stream`.
void PrintLine(std::FILE *stream, const QString &text);

// "lumotool: TEXT" on standard error.
void PrintError(const QString &text);
// The same, and answers `status`.
int Fail(ExitStatus status, const QString &text);

} // namespace lumora
