/*
 * Loads a menu through MenuLoader with no window and gathers what came of it. InspectMenu treats
 * the menu's directory as the program directory, stops early if that directory is refused, and
 * otherwise loads through a FolderFiles, which keeps the pictures, and a FirstMessage, which keeps
 * the message. The loader itself is returned too, so callers can read the loaded menu from it.
 */
#include "tools/menuinspection.h"

#include "core/buttoncommand.h"
#include "core/sharppicture.h"
#include "platform/folderfiles.h"
#include "player/directoryrefusal.h"
#include "tools/lumotool.h"
#include "view/coreconvert.h"

#include <QFileInfo>
#include <QGuiApplication>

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
    // The values follow the order of Inspection's fields; sharpBackground is left out and starts
    // as a null image. With the defaults the screen is 1024 * 15 by 768 * 15, that is 15360 by
    // 11520.
    Inspection result{MenuLoader(ToCore(location.dosDirectory()), options.twipp,
                                 ToCore(options.screenPixels * options.twipp)),
                      {},
                      false,
                      {}};
    // On this return `shown` is false, both pictures are null and the loader has loaded nothing.
    if (const std::optional<Message> refusal = ProgramDirectoryRefusal(location)) {
        result.message = refusal;
        return result;
    }
    FolderFiles folder(location);
    // Needs a living QGuiApplication, and is set before the loads that fetch the pictures.
    folder.wantSharpPictures(UsesSharpPicture(qGuiApp->devicePixelRatio()));
    FirstMessage window;
    // Start-up loads the menu twice: once to size the window, once to show it.
    const std::u16string name = ToCore(info.fileName());
    // The second load runs only if the first succeeded, and both must succeed. They share
    // `window`, so a message from the first load wins over one from the second.
    result.shown = result.loader.load(name, true, false, folder, window) == LoadOutcome::Loaded &&
                   result.loader.load(name, false, false, folder, window) == LoadOutcome::Loaded;
    result.message = window.first;
    result.background = folder.picture();
    result.sharpBackground = folder.sharpPicture();
    return result;
}

} // namespace lumora
