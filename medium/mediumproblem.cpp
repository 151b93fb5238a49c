#include "medium/mediumproblem.h"

#include <algorithm>

namespace lumora {

bool MediumReport::hasErrors() const
{
    return std::any_of(problems.begin(), problems.end(),
                       [](const Problem &p) { return p.severity == Severity::Error; });
}

QString ProblemLine(const Problem &problem)
{
    const QString where =
        problem.line > 0 ? problem.file + u':' + QString::number(problem.line) : problem.file;
    const QLatin1String severity(problem.severity == Severity::Error ? "error" : "warning");
    return QStringLiteral("%1: %2: %3 [%4]").arg(where, severity, problem.message, problem.code);
}

} // namespace lumora
