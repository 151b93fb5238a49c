#include "tools/lumotool.h"

#include "tools/menujson.h"
#include "player/menupresenter.h"
#include "tools/menurender.h"

#include <QImage>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTextStream>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace lumora {

namespace {

constexpr int Refused = 1;
constexpr int UsageError = 2;

const char *const Usage = "usage: lumotool dump MENU [--twipp N] [--screen WxH]\n"
                          "       lumotool render MENU -o FILE.png [--twipp N] [--screen WxH]\n"
                          "       lumotool steps MENU [--twipp N] [--screen WxH]\n";

// The image is written whole or not at all: a full disk leaves the old file, or none, behind.
QString WritePng(const QImage &image, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    errno = 0;
    // The last bytes wait in the file's buffer; a failure to write them out is a failure too
    // (commit() alone has been seen to keep such a file).
    if (!image.save(&file, "PNG") || !file.flush() || file.error() != QFileDevice::NoError) {
        // The encoder reports no reason of its own: the system's, such as a full disk, says more.
        const int reason = errno;
        file.cancelWriting();
        return reason != 0 ? QString::fromLocal8Bit(std::strerror(reason))
                           : QStringLiteral("the image was not wholly written");
    }
    if (!file.commit())
        return file.errorString();
    return {};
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
    if (const QString error = WritePng(RenderMenu(inspection.loader.menu(), inspection.loader.twipp()), output);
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
