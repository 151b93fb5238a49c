/*
 * Runs lumotool's verbs and turns their outcome into exit codes. Make, check and pack go to
 * functions of their own; the other verbs first have their words checked, so no menu is read for a
 * faulty command line. The menu is then inspected as the player or as the editor would take it,
 * and the result is printed as JSON or written to a file. The scale functions are also there for
 * main, which needs the scale before an application exists.
 */
#include "tools/lumotool.h"

#include "editor/document/editorsave.h"
#include "editor/document/readeditormenu.h"
#include "platform/atomicfile.h"
#include "player/menupresenter.h"
#include "tools/editorinspection.h"
#include "tools/makemenu.h"
#include "tools/mediumverbs.h"
#include "tools/menujson.h"
#include "tools/menurender.h"
#include "tools/tooloutput.h"
#include "tools/usage.h"
#include "tools/verbcommandline.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>

namespace lumora {

namespace {

// What dump, render, steps and resave are given.
struct ToolArguments {
    InspectionOptions inspection;
    // Empty when no -o was given; ParseMenuArguments lets that pass just for verbs that write
    // nothing.
    QString output;
    bool asEditor = false;
};

// The image is written whole or not at all: a full disk leaves the old file, or none, behind.
QString WritePng(const QImage &image, const QString &path)
{
    // The PNG is encoded in memory first, so a failure to encode never touches the file. An empty
    // string returned means success.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return QStringLiteral("the image could not be encoded");
    const Outcome written = WriteFileAtomically(path, png);
    return written.ok ? QString() : written.error;
}

// The JSON is printed for a refused menu as well; the exit code alone tells the two apart.
int Dump(const Inspection &inspection)
{
    PrintJson({{"file", MenuFileJson(inspection.loader.file())}, {"player", PlayerJson(inspection)}});
    return inspection.shown ? Done : Refused;
}

int Render(const Inspection &inspection, const QString &output)
{
    if (!inspection.shown) {
        return Fail(Refused, QStringLiteral("the player would not show this menu: ") +
                                 (inspection.message ? inspection.message->text : QString()));
    }
    const Inspection &i = inspection;
    if (const QString error =
            WritePng(RenderMenu(i.loader.menu(), i.background, i.sharpBackground, i.loader.twipp()), output);
        !error.isEmpty())
        return Fail(Refused, QStringLiteral("cannot write %1: %2").arg(output, error));
    return Done;
}

// Prints one JSON value for each move of the entry animation, and nothing for a menu the player
// would refuse.
int Steps(const Inspection &inspection)
{
    if (!inspection.shown)
        return Refused;
    const AnimationInput input = EntryAnimationOf(inspection.loader.menu(), inspection.loader.twipp());
    for (const ButtonMove &move : EntryAnimationSteps(input))
        PrintJson(MoveJson(move));
    return Done;
}

int Fail(const std::u16string &message)
{
    return Fail(Refused, QString::fromStdU16String(message));
}

int DumpAsEditor(const ToolArguments &arguments)
{
    const InspectionOptions &options = arguments.inspection;
    const EditorInspection inspection =
        InspectAsEditor(options.menuPath, options.twipp, options.screenPixels);
    PrintJson(EditorJson(inspection));
    return inspection.started && inspection.found ? Done : Refused;
}

// What the editor's Save would write right after starting with MENU, written to OUT.
int ResaveAsEditor(const ToolArguments &arguments)
{
    const InspectionOptions &options = arguments.inspection;
    const EditorInspection inspection =
        InspectAsEditor(options.menuPath, options.twipp, options.screenPixels);
    // This check has to stay ahead of the line that dereferences the document. Start-up may end
    // without a message, and then the menu counts as not found.
    if (!inspection.started || !inspection.found)
        return Fail(inspection.message.value_or(MenuNotFoundMessage));
    // The whole file is composed before anything is written, so an error here leaves OUT as it
    // was.
    const ComposedMenu composed = ComposeEditorMenu(*inspection.document);
    if (composed.error)
        return Fail(ComposeErrorMessage(*composed.error));
    const Outcome written = WriteFileAtomically(arguments.output, composed.bytes);
    if (!written.ok)
        return Fail(std::u16string(UnableToWriteMessage) + u" (" + written.error.toStdU16String() + u")");
    return Done;
}

// The words after dump, render, steps or resave: one MENU and the options of the usage. As the
// usage has it, only render and resave write an output, and "--as editor" (once) is for dump and
// resave alone; resave is never without it.
std::optional<ToolArguments> ParseMenuArguments(Verb verb, const QStringList &words)
{
    VerbCommandLine line({ValueOption(QStringLiteral("as"), QStringLiteral("editor")),
                          ValueOption(QStringLiteral("twipp"), QStringLiteral("N")),
                          ValueOption(QStringLiteral("screen"), QStringLiteral("WxH")),
                          ValueOption(QStringLiteral("scale"), QStringLiteral("S")),
                          ValueOption(QStringLiteral("o"), QStringLiteral("FILE"))});
    if (!line.parse(words) || line.operands().size() != 1 || line.operands().first().isEmpty())
        return std::nullopt;
    const QStringList as = line.values(QStringLiteral("as"));
    // A repeated --as is refused, while --twipp and --screen may be repeated: each value is
    // checked and the last one holds.
    if (as.size() > 1 || (as.size() == 1 && as.first() != QLatin1String("editor")))
        return std::nullopt;
    ToolArguments parsed{{line.operands().first()}, line.value(QStringLiteral("o")), !as.isEmpty()};
    for (const QString &twipp : line.values(QStringLiteral("twipp"))) {
        bool ok = false;
        parsed.inspection.twipp = twipp.toInt(&ok);
        if (!ok || parsed.inspection.twipp < 1 || parsed.inspection.twipp > 1440)
            return std::nullopt;
    }
    // Compiled once and kept. Five digits at most always fit an int, so the conversions below need
    // no check: "640x480" gives 640 by 480.
    static const QRegularExpression size(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    for (const QString &screen : line.values(QStringLiteral("screen"))) {
        const QRegularExpressionMatch match = size.match(screen);
        if (!match.hasMatch())
            return std::nullopt;
        parsed.inspection.screenPixels = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    }
    // The scale was taken before the application started (main.cpp): only checked here.
    const QStringList scales = line.values(QStringLiteral("scale"));
    if (!scales.isEmpty() && (verb != Verb::Render || ParseScale(scales.last()) <= 0))
        return std::nullopt;
    const bool writes = verb == Verb::Render || verb == Verb::Resave;
    // As the editor, dump and resave are known; as the player, every verb that comes here but
    // resave.
    const bool known = parsed.asEditor ? verb == Verb::Dump || verb == Verb::Resave : verb != Verb::Resave;
    // The two sides are equal in both wrong cases: resave without -o (true, true) and dump with -o
    // (false, false).
    if (!known || writes == parsed.output.isEmpty())
        return std::nullopt;
    return parsed;
}

int RunMenuVerb(Verb verb, const QStringList &words)
{
    const std::optional<ToolArguments> parsed = ParseMenuArguments(verb, words);
    if (!parsed)
        return RefuseUsage(verb);
    // Parsing has let through just dump and resave with asEditor, so what is not resave is dump.
    if (parsed->asEditor)
        return verb == Verb::Resave ? ResaveAsEditor(*parsed) : DumpAsEditor(*parsed);
    const Inspection inspection = InspectMenu(parsed->inspection);
    if (verb == Verb::Dump)
        return Dump(inspection);
    return verb == Verb::Render ? Render(inspection, parsed->output) : Steps(inspection);
}

} // namespace

// 0 can mean failure because it lies outside 1 to 4. "nan" converts but fails both comparisons, so
// it gives 0 too.
double ParseScale(const QString &value)
{
    bool ok = false;
    const double scale = value.toDouble(&ok);
    return ok && scale >= 1 && scale <= 4 ? scale : 0;
}

std::optional<double> ScaleArgument(const QStringList &arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--scale"));
    if (at < 0)
        return 1.0;
    // When --scale is the last word, value() gives an empty string instead of reading past the
    // end; that is no number, so the result is nothing.
    const double scale = ParseScale(arguments.value(at + 1));
    return scale > 0 ? std::optional<double>(scale) : std::nullopt;
}

int RunLumotool(const QStringList &arguments)
{
    // Without arguments value(0) is an empty string and mid(1) an empty list, so no length check
    // is needed.
    const std::optional<Verb> verb = VerbNamed(arguments.value(0));
    const QStringList words = arguments.mid(1);
    if (!verb)
        return RefuseUsage();
    switch (*verb) {
    case Verb::Make:
        return RunMake(words);
    case Verb::Check:
        return RunCheck(words);
    case Verb::Pack:
        return RunPack(words);
    // A verb without a case above ends up in RunMenuVerb, which runs whatever is not dump, render
    // or resave as steps. A new verb therefore needs its own case here or a branch there.
    default:
        return RunMenuVerb(*verb, words);
    }
}

} // namespace lumora
