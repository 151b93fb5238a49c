#include "tools/menuinspection.h"

#include "core/buttoncommand.h"
#include "core/sharppicture.h"
#include "platform/folderfiles.h"
#include "player/directoryrefusal.h"
#include "tools/lumotool.h"
#include "view/coreconvert.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>

namespace lumora {

namespace {

// The window's side of loading: only the first message is kept, as the one the player shows.
class FirstMessage : public LoadReactions {
  public:
    void hideWindow() override {}
    void showMessage(const MessageText &message) override
    {
        if (!first)
            first = ToQt(message);
    }
    void playMenuSound(const std::u16string &, bool) override {}
    void showBackground() override {}
    std::optional<Message> first;
};

} // namespace

Inspection InspectMenu(const InspectionOptions &options)
{
    const QFileInfo info(options.menuPath);
    const ProgramLocation location = ProgramLocation::ForDirectory(info.absolutePath());
    Inspection result{MenuLoader(ToCore(location.dosDirectory()), options.twipp,
                                 ToCore(options.screenPixels * options.twipp)),
                      {},
                      false,
                      {}};
    if (const std::optional<Message> refusal = ProgramDirectoryRefusal(location)) {
        result.message = refusal;
        return result;
    }
    FolderFiles folder(location);
    folder.wantSharpPictures(UsesSharpPicture(qGuiApp->devicePixelRatio()));
    FirstMessage window;
    // Start-up loads the menu twice: once to size the window, once to show it.
    const std::u16string name = ToCore(info.fileName());
    result.shown = result.loader.load(name, true, false, folder, window) == LoadOutcome::Loaded &&
                   result.loader.load(name, false, false, folder, window) == LoadOutcome::Loaded;
    result.message = window.first;
    result.background = folder.picture();
    result.sharpBackground = folder.sharpPicture();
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
            const auto match =
                QRegularExpression(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$")).match(arguments[++i]);
            if (!match.hasMatch())
                return std::nullopt;
            parsed.inspection.screenPixels = QSize(match.captured(1).toInt(), match.captured(2).toInt());
        } else if (a == QLatin1String("--scale") && hasValue) {
            // Taken before the application started (main.cpp): only checked here.
            if (ParseScale(arguments[++i]) <= 0)
                return std::nullopt;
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
