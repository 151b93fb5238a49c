#pragma once

#include <QLatin1String>
#include <QList>

namespace lumora {

enum class Severity { Error, Warning };

// What the check finds on a medium. Each code has one name (as printed in brackets and in the
// JSON output), one severity and one text that says when it is found (the README's table of codes).
enum class ProblemCode {
    BadHeader,
    MissingMenu,
    MissingBitmap,
    BitmapNotBmp,
    MissingTarget,
    BadLink,
    Unreadable,
    AutorunNotFile,
    CaseMismatch,
    OffMedium,
    SoundUnplayable,
    OffBitmap,
    HidpiSize,
    TooManyButtons,
    DuplicateShortcut,
    NoExit,
    AutorunMissing,
    LongName,
    WindowsName,
    UnreachableMenu,
};

struct ProblemCodeRow {
    ProblemCode code;
    const char *name; // "missing-target", ...
    Severity severity;
    const char *when;
};

// Every code, in the order the README lists them.
const QList<ProblemCodeRow> &ProblemCodes();

QLatin1String ProblemCodeName(ProblemCode code);
Severity SeverityOf(ProblemCode code);
QLatin1String SeverityName(Severity severity); // "error" or "warning"

} // namespace lumora
