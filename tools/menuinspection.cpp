#include "tools/menuinspection.h"

#include "core/buttoncommand.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace lumora {

namespace {

class RecordingHost : public LoaderHost {
public:
    void showMessage(const Message &message) override
    {
        if (!first)
            first = message;
    }
    void playMenuSound(const QString &, bool) override {}
    std::optional<Message> first;
};

} // namespace

Inspection InspectMenu(const InspectionOptions &options)
{
    const QFileInfo info(options.menuPath);
    const ProgramLocation location = ProgramLocation::ForDirectory(info.absolutePath());
    Inspection result{MenuLoader(location, options.twipp, options.screenPixels * options.twipp), false, {}};
    if (IsRootDirectory(location.dosDirectory())) {
        result.message = RootDirectoryMessage(location.dosDirectory());
        return result;
    }
    RecordingHost host;
    // Start-up loads the menu twice: once to size the window, once to show it.
    result.shown = result.loader.load(info.fileName(), true, false, host) == LoadOutcome::Loaded
        && result.loader.load(info.fileName(), false, false, host) == LoadOutcome::Loaded;
    result.message = host.first;
    return result;
}

std::optional<ToolArguments> ParseToolArguments(const QStringList &arguments)
{
    ToolArguments parsed;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (a == QLatin1String("--twipp") && hasValue) {
            bool ok = false;
            parsed.inspection.twipp = arguments[++i].toInt(&ok);
            if (!ok || parsed.inspection.twipp < 1 || parsed.inspection.twipp > 1440)
                return std::nullopt;
        } else if (a == QLatin1String("--screen") && hasValue) {
            const auto match = QRegularExpression(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$")).match(arguments[++i]);
            if (!match.hasMatch())
                return std::nullopt;
            parsed.inspection.screenPixels = QSize(match.captured(1).toInt(), match.captured(2).toInt());
        } else if (a == QLatin1String("-o") && hasValue) {
            parsed.output = arguments[++i];
        } else if (a.startsWith(QLatin1Char('-')) || !parsed.inspection.menuPath.isEmpty()) {
            return std::nullopt;
        } else {
            parsed.inspection.menuPath = a;
        }
    }
    if (parsed.inspection.menuPath.isEmpty())
        return std::nullopt;
    return parsed;
}

} // namespace lumora
