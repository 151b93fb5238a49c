#include "tools/editorinspection.h"

#include "editor/document/editorstartup.h"
#include "editor/document/readeditormenu.h"

#include <QFileInfo>
#include <QJsonArray>

namespace lumora {

namespace {

QString Q(const std::u16string &text)
{
    return QString::fromStdU16String(text);
}

QJsonValue OptionalNumber(std::optional<int> value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonObject SettingsJson(const EditorDocument &d)
{
    return {{"buttonCount", d.buttonCount()},
            {"gap", d.gap()},
            {"width", d.buttonWidth()},
            {"height", d.buttonHeight()},
            {"bitmap", Q(d.bitmap())},
            {"caption", Q(d.caption())},
            {"animation", OptionalNumber(d.animation())},
            {"align", OptionalNumber(d.alignOption())},
            {"displayPos", d.displayPos()},
            {"fileName", Q(d.fileName())},
            {"useDefault", d.useDefault()}};
}

QJsonArray ButtonsJson(const EditorDocument &d)
{
    QJsonArray buttons;
    const Size size = d.buttonSize();
    for (int i = 0; i < d.shownButtons(); ++i) {
        const MenuButton &b = d.button(i);
        const Point place = d.buttonPlace(i);
        buttons.append(QJsonObject{{"caption", Q(b.caption)},
                                   {"command", Q(b.command)},
                                   {"exitFlag", b.exitFlag},
                                   {"argument", Q(b.argument)},
                                   {"description", Q(b.description)},
                                   {"left", place.x},
                                   {"top", place.y},
                                   {"width", size.width},
                                   {"height", size.height}});
    }
    return buttons;
}

} // namespace

EditorInspection InspectAsEditor(const QString &menuPath, int twipp, QSize screenPixels)
{
    const QFileInfo info(menuPath);
    EditorInspection result;
    result.folder = std::make_unique<FolderFiles>(info.absolutePath());
    result.document = std::make_unique<EditorDocument>(twipp);
    EditorDocument &document = *result.document;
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
    if (!messages.empty()) {
        result.message = messages.back();
    }
    return result;
}

QJsonObject EditorJson(const EditorInspection &inspection)
{
    const EditorDocument &d = *inspection.document;
    const TextEdges &area = d.textArea();
    return {
        {"settings", SettingsJson(d)},
        {"buttons", ButtonsJson(d)},
        {"textArea",
         QJsonObject{{"left", area.left}, {"top", area.top}, {"right", area.right}, {"bottom", area.bottom}}},
        {"minExit", QJsonObject{{"left", d.minExit().x}, {"top", d.minExit().y}}},
        {"animr", d.animr()},
        {"loadOrd", d.loadOrd()},
        {"dirty", d.dirty()},
        {"message", inspection.message ? QJsonValue(Q(*inspection.message)) : QJsonValue(QJsonValue::Null)}};
}

} // namespace lumora
