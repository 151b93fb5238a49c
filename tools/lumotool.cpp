#include "tools/lumotool.h"

#include "tools/menujson.h"
#include "player/menupresenter.h"
#include "tools/menurender.h"

#include <QJsonDocument>
#include <QTextStream>
#include <cstdio>

namespace lumora {

namespace {

constexpr int Refused = 1;
constexpr int UsageError = 2;

const char *const Usage = "usage: lumotool dump MENU [--twipp N] [--screen WxH]\n"
                          "       lumotool render MENU -o FILE.png [--twipp N] [--screen WxH]\n"
                          "       lumotool steps MENU [--twipp N] [--screen WxH]\n";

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
    if (!RenderMenu(inspection.loader.menu(), inspection.loader.twipp()).save(output, "PNG")) {
        std::fprintf(stderr, "lumotool: cannot write %s\n", qPrintable(output));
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

} // namespace

int RunLumotool(const QStringList &arguments)
{
    const QString command = arguments.value(0);
    const std::optional<ToolArguments> parsed = ParseToolArguments(arguments.mid(1));
    const bool render = command == QLatin1String("render");
    if (!parsed || (render && parsed->output.isEmpty()) || (!render && !parsed->output.isEmpty())
        || (command != QLatin1String("dump") && !render && command != QLatin1String("steps"))) {
        std::fputs(Usage, stderr);
        return UsageError;
    }
    const Inspection inspection = InspectMenu(parsed->inspection);
    if (command == QLatin1String("dump"))
        return Dump(inspection);
    return render ? Render(inspection, parsed->output) : Steps(inspection);
}

} // namespace lumora
