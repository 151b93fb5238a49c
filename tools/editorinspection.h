#pragma once

#include "editor/document/editordocument.h"
#include "platform/folderfiles.h"

#include <QJsonObject>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace lumora {

// A menu file taken through the editor's start-up without a window, as if it had been named on
// the editor's command line: what `lumotool dump --as editor` prints and `resave --as editor`
// writes. The file's directory plays the program directory.
struct EditorInspection {
    std::unique_ptr<FolderFiles> folder;
    std::unique_ptr<EditorDocument> document;
    bool started = false;                  // false: the screen is too low, the editor would end
    bool found = false;                    // the menu file was read
    std::optional<std::u16string> message; // the last message of start-up (first use aside)
};

EditorInspection InspectAsEditor(const QString &menuPath, int twipp, QSize screenPixels);

// The document's JSON (documentjson.h) and `message`.
QJsonObject EditorJson(const EditorInspection &inspection);

} // namespace lumora
