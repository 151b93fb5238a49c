/*
 * Turns the document's present state into one JSON object, reading it through a const reference.
 * DocumentJson joins the parts that the helpers build for the settings, the shown buttons and the
 * font. Text is converted from UTF-16.
 */
#include "editor/document/documentjson.h"

#include "editor/document/editordocument.h"

#include <QJsonArray>

namespace lumora {

namespace {

QString Q(const std::u16string &text)
{
    return QString::fromStdU16String(text);
}

QJsonValue OptionalNumber(std::optional<int> value)
{
    // Null keeps the key in the object, so no choice stays distinct from choice 0.
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// Width and height here are the settings in pixels, while the sizes and places in ButtonsJson are
// twips.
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
            {"alignVal", d.alignVal()},
            {"displayPos", d.displayPos()},
            {"fileName", Q(d.fileName())},
            {"useDefault", d.useDefault()}};
}

QJsonArray ButtonsJson(const EditorDocument &d)
{
    QJsonArray buttons;
    // All buttons share one size, which is repeated in each entry so that the entry gives a full
    // rectangle.
    const Size size = d.buttonSize();
    // The shown count is held apart from the buttonCount setting, so the array's length can differ
    // from that number.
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

QJsonObject LookJson(const TextLook &look)
{
    return {{"points", look.points}, {"bold", look.bold},
            {"italic", look.italic}, {"underline", look.underline},
            {"red", look.red},       {"green", look.green},
            {"blue", look.blue}};
}

} // namespace

QJsonObject DocumentJson(const EditorDocument &d)
{
    const TextEdges &area = d.textArea();
    // The values animr and loadOrd follow from the animation: entry 9 gives 2 and 1, no entry
    // gives 0 and 0.
    return {
        {"settings", SettingsJson(d)},
        {"buttons", ButtonsJson(d)},
        {"textArea",
         QJsonObject{{"left", area.left}, {"top", area.top}, {"right", area.right}, {"bottom", area.bottom}}},
        {"textLook", LookJson(d.textFormat())},
        {"defaultText", Q(d.defaultText())},
        {"minExit", QJsonObject{{"left", d.minExit().x}, {"top", d.minExit().y}}},
        {"animr", d.animr()},
        {"loadOrd", d.loadOrd()},
        {"dirty", d.dirty()},
    };
}

} // namespace lumora
