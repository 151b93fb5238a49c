/*
 * Keeps the fixed facts about each problem code in one table and answers the questions for its
 * name and severity from there. Both lookups go through RowOf, which searches the table by code,
 * so a name and a severity cannot come from different rows. Nothing changes the table once it is
 * built.
 */
#include "medium/problemcode.h"

#include <algorithm>

namespace lumora {

// Returns a reference to the one shared table, so callers can keep it without copying the rows.
const QList<ProblemCodeRow> &ProblemCodes()
{
    // Built on the first call and kept until the program ends. Lookups compare the code, not the
    // position, so rows may be reordered without changing a result. Errors and warnings are not
    // grouped: TooManyButtons is an error among warnings.
    static const QList<ProblemCodeRow> rows{
        {ProblemCode::BadHeader, "bad-header", Severity::Error,
         "a reachable menu the player refuses (\"Incorrect INI Version. Exiting...\")"},
        {ProblemCode::MissingMenu, "missing-menu", Severity::Error,
         "a sub-menu a button names is not in the program directory"},
        {ProblemCode::MissingBitmap, "missing-bitmap", Severity::Error,
         "a background is missing, is no regular file of the medium, or a player cannot decode it (the "
         "message says which)"},
        {ProblemCode::BitmapNotBmp, "bitmap-not-bmp", Severity::Error,
         "a background the Windows player cannot show: not a BMP it reads, by the very test the player runs "
         "before loading"},
        {ProblemCode::MissingTarget, "missing-target", Severity::Error,
         "a `\\`, `%` or plain relative command names what is not on the medium as a regular file or a "
         "folder (nothing, a FIFO or a device, a file reached through a link that leads outside)"},
        {ProblemCode::BadLink, "bad-link", Severity::Error,
         "a link that leads outside the medium, leads nowhere or loops (below)"},
        {ProblemCode::Unreadable, "unreadable", Severity::Error,
         "a file or folder of the medium that cannot be read"},
        {ProblemCode::AutorunNotFile, "autorun-not-file", Severity::Error,
         "`autorun.inf` at the root is a folder, a device or a link that leads nowhere or outside"},
        {ProblemCode::CaseMismatch, "case-mismatch", Severity::Warning,
         "a name is found only in another letter case"},
        {ProblemCode::OffMedium, "off-medium", Severity::Warning,
         "a command names another drive, a network path or a full path"},
        {ProblemCode::SoundUnplayable, "sound-unplayable", Severity::Warning,
         "one of the five sounds that one of the players will not play (whole)"},
        {ProblemCode::OffBitmap, "off-bitmap", Severity::Warning,
         "a button, the text area or the minimise/exit control lies partly or wholly outside the background"},
        {ProblemCode::HidpiSize, "hidpi-size", Severity::Warning,
         "a background's sharp twin (`back@2x.bmp` beside `back.bmp`) is not exactly twice its width and "
         "height, or no picture the players decode: no player shows it"},
        {ProblemCode::TooManyButtons, "too-many-buttons", Severity::Error, "more than 20 records"},
        {ProblemCode::DuplicateShortcut, "duplicate-shortcut", Severity::Warning,
         "two buttons of one menu with the same `&` letter"},
        {ProblemCode::NoExit, "no-exit", Severity::Warning,
         "a menu with no exit button, no exit flag and no sub-menu that has one"},
        {ProblemCode::AutorunMissing, "autorun-missing", Severity::Warning,
         "no `autorun.inf`, or its `open=` names nothing on the medium (read as Windows reads it: whole in "
         "quotes; unquoted, up to the first space after which a file of the medium is named)"},
        {ProblemCode::LongName, "long-name", Severity::Warning,
         "a file name longer than the 64 characters Joliet holds"},
        {ProblemCode::WindowsName, "windows-name", Severity::Warning, "a name Windows cannot use (below)"},
        {ProblemCode::UnreachableMenu, "unreachable-menu", Severity::Warning,
         "a `lumo*.ini` that no menu reaches"},
    };
    return rows;
}

namespace {

// Finds the row by a linear search, short enough for a table of this size.
const ProblemCodeRow &RowOf(ProblemCode code)
{
    const QList<ProblemCodeRow> &rows = ProblemCodes();
    // The result is used without a test for the end of the list, so every ProblemCode must have a
    // row. Whoever adds a code to the enum has to add its row as well.
    return *std::find_if(rows.begin(), rows.end(),
                         [code](const ProblemCodeRow &row) { return row.code == code; });
}

} // namespace

// The result points at the string literal of the row and copies nothing; literals last as long as
// the program. MissingTarget gives "missing-target".
QLatin1String ProblemCodeName(ProblemCode code)
{
    return QLatin1String(RowOf(code).name);
}

// The severity depends on the code alone, so two problems with one code cannot differ in it.
Severity SeverityOf(ProblemCode code)
{
    return RowOf(code).severity;
}

// Everything but Error is called "warning", so a third severity would need a case of its own here.
QLatin1String SeverityName(Severity severity)
{
    return QLatin1String(severity == Severity::Error ? "error" : "warning");
}

} // namespace lumora
