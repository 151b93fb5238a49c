/*
 * Builds the JSON objects that describe a menu: MenuFileJson gives the fields of the definition,
 * PlayerJson the geometry the loader worked out from it, and MoveJson one step of a button's
 * movement. They only read their arguments and print nothing. QJsonObject keeps its keys sorted,
 * so the order in which they are written here does not reach the output.
 */
#include "tools/menujson.h"

#include "view/coreconvert.h"

#include <QJsonArray>

namespace lumora {

namespace {

QJsonObject RectJson(const QRect &rect)
{
    return {{"left", rect.left()}, {"top", rect.top()}, {"width", rect.width()}, {"height", rect.height()}};
}

// Keeps the order of the buttons, so a position in the array is the button's index in the
// definition.
QJsonArray ButtonsJson(const std::vector<MenuButton> &buttons)
{
    QJsonArray array;
    for (const MenuButton &b : buttons) {
        array.append(QJsonObject{{"caption", ToQt(b.caption)},
                                 {"command", ToQt(b.command)},
                                 {"exitFlag", b.exitFlag},
                                 {"argument", ToQt(b.argument)},
                                 {"description", ToQt(b.description)}});
    }
    return array;
}

} // namespace

// Numbers go out as the definition holds them, with no scaling by twipp; PlayerJson does scale the
// same mnx1 and mny1.
QJsonObject MenuFileJson(const MenuDefinition &f)
{
    return {{"header", ToQt(f.header)},
            {"caption", ToQt(f.caption)},
            {"bitmap", ToQt(f.bitmap)},
            {"displayPos", f.displayPos},
            {"buttonGap", f.buttonGap},
            {"buttonWide", f.buttonWide},
            {"buttonHigh", f.buttonHigh},
            {"bTop", f.bTop},
            {"bLeft", f.bLeft},
            {"alignVal", f.alignVal},
            {"mnx1", f.mnx1},
            {"mny1", f.mny1},
            {"defText", ToQt(f.defText)},
            {"fontSize", f.look.points},
            {"bold", f.look.bold},
            {"italic", f.look.italic},
            {"underline", f.look.underline},
            {"msgR", f.look.red},
            {"msgG", f.look.green},
            {"msgB", f.look.blue},
            {"ftx1", f.textArea.left},
            {"fty1", f.textArea.top},
            {"ftx2", f.textArea.right},
            {"fty2", f.textArea.bottom},
            {"animation", f.animation},
            {"buttons", ButtonsJson(f.buttons)}};
}

// Expects an inspection whose loader may or may not have succeeded: a message, if there is one, is
// part of the object, and is null otherwise.
QJsonObject PlayerJson(const Inspection &inspection)
{
    const PlayerMenu &m = inspection.loader.menu();
    const int twipp = inspection.loader.twipp();
    QJsonArray buttons;
    // A target is only a corner; the size comes from buttonSize(), the same for every button.
    for (const Point &target : m.targets)
        buttons.append(RectJson(QRect(ToQt(target), ToQt(m.buttonSize()))));
    // minExit is multiplied by twipp here: an mnx1 of 100 at a twipp of 15 gives a left of 1500.
    return {{"twipp", twipp},
            {"animr", m.animation.animr},
            {"loadOrd", m.animation.loadOrd},
            {"window", RectJson(ToQt(m.window))},
            {"buttons", buttons},
            {"textArea", RectJson(ToQt(m.textArea))},
            {"minExit", QJsonObject{{"left", m.definition.mnx1 * twipp}, {"top", m.definition.mny1 * twipp}}},
            {"message", inspection.message ? QJsonValue(inspection.message->text) : QJsonValue()}};
}

QJsonObject MoveJson(const ButtonMove &move)
{
    return {{"step", move.step}, {"button", move.button}, {"left", move.left}, {"top", move.top}};
}

} // namespace lumora
