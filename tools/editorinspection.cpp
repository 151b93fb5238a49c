/*
 * Takes a document through the editor's start-up and keeps the outcome, so that dumping and
 * resaving work from the same state. InspectAsEditor returns early on a low screen, before the
 * menu is read, and EditorJson then still has a document to describe.
 */
#include "tools/editorinspection.h"

#include "editor/document/documentjson.h"
#include "editor/document/editorstartup.h"
#include "editor/document/readeditormenu.h"

#include <QFileInfo>

namespace lumora {

EditorInspection InspectAsEditor(const QString &menuPath, int twipp, QSize screenPixels)
{
    const QFileInfo info(menuPath);
    EditorInspection result;
    result.folder = std::make_unique<FolderFiles>(info.absolutePath());
    result.document = std::make_unique<EditorDocument>(twipp);
    EditorDocument &document = *result.document;
    // The document gets a bare pointer; it stays valid when the result is moved, because the
    // folder lives on the heap.
    document.setFolder(result.folder.get());
    document.setLoadingMenu(true);
    if (screenPixels.height() < MinScreenHeight) {
        result.message = LowResolutionMessage;
        return result;
    }
    result.started = true;
    document.setScreen({screenPixels.width() * twipp, screenPixels.height() * twipp});
    const std::u16string name = EditorMenuName(menuPath.toStdU16String());
    document.setMenuFile(name);
    document.setFileName(name);

    const EditorRead read = ReadEditorMenu(document);
    result.found = read.found;
    std::vector<std::u16string> messages = read.messages;
    for (const std::u16string &message : FinishStartup(document)) {
        messages.push_back(message);
    }
    // Messages from FinishStartup follow those of the read: with one from the read and two from
    // FinishStartup, the third is kept.
    if (!messages.empty()) {
        result.message = messages.back();
    }
    return result;
}

QJsonObject EditorJson(const EditorInspection &inspection)
{
    QJsonObject json = DocumentJson(*inspection.document);
    json.insert("message", inspection.message ? QJsonValue(QString::fromStdU16String(*inspection.message))
                                              : QJsonValue(QJsonValue::Null));
    return json;
}

} // namespace lumora
