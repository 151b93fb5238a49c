/*
 * Passing UTF-16 text selects the core's overload, which does the splitting; this one only
 * converts to and from QString.
 */
#include "platform/commandlinesplit.h"

#include "core/commandlinesplit.h"

namespace lumora {

QStringList SplitWindowsCommandLine(const QString &commandLine)
{
    QStringList arguments;
    for (const std::u16string &argument : SplitWindowsCommandLine(commandLine.toStdU16String()))
        arguments.append(QString::fromStdU16String(argument));
    return arguments;
}

} // namespace lumora
