#pragma once

#include "medium/problemcode.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lumora {

// One thing on a medium that would fail or surprise, where it is: a file and the line of the
// record (0 when the problem is the file as a whole, such as a sound).
struct Problem {
    ProblemCode code = ProblemCode::MissingTarget;
    QString file; // as the medium was named, then the path below it
    int line = 0;
    QString message;

    Severity severity() const { return SeverityOf(code); }
    bool operator==(const Problem &) const = default;
};

struct MediumReport {
    QString medium;    // the medium as it was named
    QStringList menus; // the menus reached, in the order they were reached
    QList<Problem> problems;
};

// Errors fail a check (exit 1, a pack refused, the note after Save); warnings only inform.
qsizetype ErrorCount(const QList<Problem> &problems);
bool HasErrors(const QList<Problem> &problems);

// "FILE:LINE: error: MESSAGE [code]", as compilers write it, so that an editor can jump there.
QString ProblemLine(const Problem &problem);

} // namespace lumora
