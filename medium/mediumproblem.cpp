/*
 * Counts problems by the severity of their codes and writes them out as single lines.
 */
#include "medium/mediumproblem.h"

#include <algorithm>

namespace lumora {

qsizetype ErrorCount(const QList<Problem> &problems)
{
    return std::count_if(problems.begin(), problems.end(),
                         [](const Problem &p) { return p.severity() == Severity::Error; });
}

bool HasErrors(const QList<Problem> &problems)
{
    return ErrorCount(problems) > 0;
}

QString ProblemLine(const Problem &problem)
{
    const QString where =
        problem.line > 0 ? problem.file + u':' + QString::number(problem.line) : problem.file;
    // One call fills in all the strings at once, so a "%1" inside a file name or message is not
    // taken for a placeholder.
    return QStringLiteral("%1: %2: %3 [%4]")
        .arg(where, SeverityName(problem.severity()), problem.message, ProblemCodeName(problem.code));
}

} // namespace lumora
