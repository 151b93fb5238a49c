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

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QTextStream>
#include <cstdio>

namespace lumora {

namespace {

constexpr int Refused = 1;
constexpr int UsageError = 2;

const char *const Usage =
    "usage: lumotool dump MENU [--twipp N] [--screen WxH]\n"
    "       lumotool dump --as editor MENU [--twipp N] [--screen WxH]\n"
    "       lumotool render MENU -o FILE.png [--twipp N] [--screen WxH]\n"
    "       lumotool steps MENU [--twipp N] [--screen WxH]\n"
    "       lumotool resave --as editor MENU -o OUT [--twipp N]\n"
    "       lumotool make ANSWERS.json --into PROGRAMDIR\n"
    "       lumotool check MEDIUM [--json]\n"
    "       lumotool pack MEDIUM (-o IMAGE.iso | --into FOLDER [--delete]) [--label NAME] "
    "[--force] [--json]\n";

// The image is written whole or not at all: a full disk leaves the old file, or none, behind.
QString WritePng(const QImage &image, const QString &path)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return QStringLiteral("the image could not be encoded");
    const WriteResult written = WriteFileAtomically(path, png);
    return written.ok ? QString() : written.error;
}

void Print(const QJsonObject &object)
{
    std::fputs(QJsonDocument(object).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputc('\n', stdout);
}

int Dump(const Inspection &inspection)
{
    Print({{"file", MenuFileJson(inspection.loader.file())}, {"player", PlayerJson(inspection)}});
    return inspection.shown ? 0 : Refused;
}

int Render(const Inspection &inspection, const QString &output)
{
    if (!inspection.shown) {
        std::fprintf(stderr, "lumotool: the player would not show this menu: %s\n",
                     qPrintable(inspection.message ? inspection.message->text : QString()));
        return Refused;
    }
    const Inspection &i = inspection;
    if (const QString error = WritePng(RenderMenu(i.loader.menu(), i.background, i.loader.twipp()), output);
        !error.isEmpty()) {
        std::fprintf(stderr, "lumotool: cannot write %s: %s\n", qPrintable(output), qPrintable(error));
        return Refused;
    }
    return 0;
}

int Steps(const Inspection &inspection)
{
    if (!inspection.shown)
        return Refused;
    const AnimationInput input = EntryAnimationOf(inspection.loader.menu(), inspection.loader.twipp());
    for (const ButtonMove &move : EntryAnimationSteps(input))
        Print(MoveJson(move));
    return 0;
}

void PrintError(const std::u16string &message)
{
    std::fprintf(stderr, "lumotool: %s\n", qPrintable(QString::fromStdU16String(message)));
}

int DumpAsEditor(const ToolArguments &arguments)
{
    const InspectionOptions &options = arguments.inspection;
    const EditorInspection inspection =
        InspectAsEditor(options.menuPath, options.twipp, options.screenPixels);
    Print(EditorJson(inspection));
    return inspection.started && inspection.found ? 0 : Refused;
}

// What the editor's Save would write right after starting with MENU, written to OUT.
int ResaveAsEditor(const ToolArguments &arguments)
{
    const InspectionOptions &options = arguments.inspection;
    const EditorInspection inspection =
        InspectAsEditor(options.menuPath, options.twipp, options.screenPixels);
    if (!inspection.started || !inspection.found) {
        PrintError(inspection.message.value_or(MenuNotFoundMessage));
        return Refused;
    }
    const ComposedMenu composed = ComposeEditorMenu(*inspection.document);
    if (composed.error) {
        PrintError(ComposeErrorMessage(*composed.error));
        return Refused;
    }
    const WriteResult written = WriteFileAtomically(arguments.output, composed.bytes);
    if (!written.ok) {
        PrintError(std::u16string(UnableToWriteMessage) + u" (" + written.error.toStdU16String() + u")");
        return Refused;
    }
    return 0;
}

// "--as editor" picks the editor's reading for dump and resave; nothing else follows "--as".
std::optional<bool> TakeEditorOption(QStringList &arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--as"));
    if (at < 0)
        return false;
    if (at + 1 >= arguments.size() || arguments[at + 1] != QLatin1String("editor"))
        return std::nullopt;
    arguments.remove(at, 2);
    if (arguments.contains(QStringLiteral("--as")))
        return std::nullopt;
    return true;
}

int RunAsEditor(const QString &command, const QStringList &rest)
{
    const std::optional<ToolArguments> parsed = ParseToolArguments(rest);
    const bool resave = command == QLatin1String("resave");
    if (!parsed || (resave && parsed->output.isEmpty()) || (!resave && !parsed->output.isEmpty()) ||
        (!resave && command != QLatin1String("dump"))) {
        std::fputs(Usage, stderr);
        return UsageError;
    }
    return resave ? ResaveAsEditor(*parsed) : DumpAsEditor(*parsed);
}

} // namespace

const char *LumotoolUsage()
{
    return Usage;
}

int RunLumotool(const QStringList &arguments)
{
    const QString command = arguments.value(0);
    if (command == QLatin1String("make"))
        return RunMake(arguments.mid(1));
    if (command == QLatin1String("check"))
        return RunCheck(arguments.mid(1));
    if (command == QLatin1String("pack"))
        return RunPack(arguments.mid(1));
    QStringList rest = arguments.mid(1);
    const std::optional<bool> asEditor = TakeEditorOption(rest);
    if (!asEditor) {
        std::fputs(Usage, stderr);
        return UsageError;
    }
    if (*asEditor)
        return RunAsEditor(command, rest);
    const std::optional<ToolArguments> parsed = ParseToolArguments(arguments.mid(1));
    const bool render = command == QLatin1String("render");
    if (!parsed || (render && parsed->output.isEmpty()) || (!render && !parsed->output.isEmpty()) ||
        (command != QLatin1String("dump") && !render && command != QLatin1String("steps"))) {
        std::fputs(Usage, stderr);
        return UsageError;
    }
    const Inspection inspection = InspectMenu(parsed->inspection);
    if (command == QLatin1String("dump"))
        return Dump(inspection);
    return render ? Render(inspection, parsed->output) : Steps(inspection);
}

} // namespace lumora
