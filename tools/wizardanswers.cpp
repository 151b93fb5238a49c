/*
 * Turns a JSON text into a set of wizard answers, or into one message that tells what is wrong
 * with it. ParseWizardAnswers begins with the start values and lets a single Reader overwrite
 * those whose keys are present. That Reader is shared by the whole parse and handed to the helpers
 * for the buttons and the colour; once it holds an error, its further reads change nothing. So no
 * read is checked on its own: the error is looked at once, after the last read, and half-filled
 * answers are dropped there.
 */
#include "tools/wizardanswers.h"

#include "core/menudefinition.h"
#include "wizard/model/answerranges.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace lumora {

namespace {

using wizard::FinishAnswers;

// The first error found; later reads are skipped.
class Reader {
  public:
    QString error;

    // Leaves value untouched when the key is absent, so the caller's start value stands. A JSON
    // null counts as present and fails the type check.
    void text(const QJsonObject &object, const QString &key, const QString &name, QString &value)
    {
        const QJsonValue found = object.value(key);
        if (!error.isEmpty() || found.isUndefined())
            return;
        if (!found.isString())
            return fail(name, QStringLiteral("must be a string"));
        value = found.toString();
    }

    void flag(const QJsonObject &object, const QString &key, const QString &name, bool &value)
    {
        const QJsonValue found = object.value(key);
        if (!error.isEmpty() || found.isUndefined())
            return;
        if (!found.isBool())
            return fail(name, QStringLiteral("must be true or false"));
        value = found.toBool();
    }

    // Both bounds are allowed values. A number written as 12.0 passes as 12, while 12.5 is
    // refused.
    void whole(const QJsonValue &found, const QString &name, int low, int high, int &value)
    {
        if (!error.isEmpty() || found.isUndefined())
            return;
        const double number = found.toDouble();
        if (!found.isDouble() || std::floor(number) != number)
            return fail(name, QStringLiteral("must be a whole number"));
        // The range is checked on the double, before the conversion: 1e12 does not fit a 32-bit
        // int, and converting it first would be undefined behaviour.
        if (number < low || number > high)
            return fail(name, QStringLiteral("must be from %1 to %2").arg(low).arg(high));
        value = int(number);
    }

    void whole(const QJsonValue &found, const QString &name, wizard::AnswerRange range, int &value)
    {
        whole(found, name, range.low, range.high, value);
    }

    // For top-level answers, whose key is also the name shown in a message. A button's fields need
    // a longer name, such as buttons[2].caption, and pass it themselves.
    void whole(const QJsonObject &object, const QString &key, wizard::AnswerRange range, int &value)
    {
        whole(object.value(key), key, range, value);
    }

    void fail(const QString &name, const QString &what)
    {
        if (error.isEmpty())
            error = name + QLatin1Char(' ') + what;
    }

    // Refuses a misspelt key, which would otherwise be ignored and leave its start value in place
    // without a word. The prefix places the key in the message: "buttons[2]." before a button's
    // key, nothing at the top level.
    void keysKnown(const QJsonObject &object, const QStringList &known, const QString &prefix)
    {
        for (const QString &key : object.keys()) {
            if (!known.contains(key))
                return fail(prefix + key, QStringLiteral("is not an answer of the wizard"));
        }
    }
};

// Must list every key that ParseWizardAnswers reads: one that is read but not listed here is
// refused by keysKnown() before its value is looked at.
const QStringList AnswerKeys{"caption", "background", "displayPos", "buttons",     "vertical",
                             "gap",     "width",      "height",     "defaultText", "fontSize",
                             "bold",    "italic",     "underline",  "colour",      "fileName"};
const QStringList ButtonKeys{"caption", "command", "exitFlag", "description"};

// Hands back a button even after a failure; the caller need not tell the two apart, since the
// Reader's error discards the whole result.
MenuButton ReadButton(Reader &reader, const QJsonValue &value, int index)
{
    const QString name = QStringLiteral("buttons[%1]").arg(index);
    MenuButton button;
    if (!value.isObject()) {
        reader.fail(name, QStringLiteral("must be an object"));
        return button;
    }
    const QJsonObject object = value.toObject();
    reader.keysKnown(object, ButtonKeys, name + QLatin1Char('.'));
    // The Reader fills QStrings while the button holds UTF-16 standard strings, hence the locals.
    // A text left out of the JSON becomes an empty one.
    QString caption, command, description;
    reader.text(object, QStringLiteral("caption"), name + QStringLiteral(".caption"), caption);
    reader.text(object, QStringLiteral("command"), name + QStringLiteral(".command"), command);
    // The termination stage's two options: 0 the menu stays, 1 it exits.
    const QJsonValue exitFlag = object.value(QStringLiteral("exitFlag"));
    // Both true and 1 give 1. Anything else goes to whole(), which keeps the button's own default
    // when the key is absent.
    if (exitFlag.isBool()) {
        button.exitFlag = exitFlag.toBool() ? 1 : 0;
    } else {
        reader.whole(exitFlag, name + QStringLiteral(".exitFlag"), 0, 1, button.exitFlag);
    }
    reader.text(object, QStringLiteral("description"), name + QStringLiteral(".description"), description);
    button.caption = caption.toStdU16String();
    button.command = command.toStdU16String();
    button.description = description.toStdU16String();
    return button;
}

void ReadButtons(Reader &reader, const QJsonObject &object, FinishAnswers &answers)
{
    const QJsonValue found = object.value(QStringLiteral("buttons"));
    if (!reader.error.isEmpty() || found.isUndefined())
        return;
    if (!found.isArray())
        return reader.fail(QStringLiteral("buttons"), QStringLiteral("must be an array"));
    const QJsonArray list = found.toArray();
    if (list.isEmpty()) {
        return reader.fail(QStringLiteral("buttons"),
                           QStringLiteral("holds no button; a menu has 1 to %1").arg(MaxButtons));
    }
    if (list.size() > MaxButtons) {
        return reader.fail(
            QStringLiteral("buttons"),
            QStringLiteral("holds %1 buttons; a menu has at most %2").arg(list.size()).arg(MaxButtons));
    }
    // Cleared only now that the list is known to be usable: the given buttons replace the empty
    // start button instead of following it, and without the key that button remains.
    answers.buttons.clear();
    for (qsizetype i = 0; i < list.size(); ++i)
        answers.buttons.push_back(ReadButton(reader, list.at(i), int(i)));
}

void ReadColour(Reader &reader, const QJsonObject &object, FinishAnswers &answers)
{
    const QJsonValue found = object.value(QStringLiteral("colour"));
    if (!reader.error.isEmpty() || found.isUndefined())
        return;
    // The length must be exactly three, so each at(i) below finds an element and no channel can be
    // missing.
    if (!found.isArray() || found.toArray().size() != 3)
        return reader.fail(QStringLiteral("colour"), QStringLiteral("must be an array [red, green, blue]"));
    const QJsonArray rgb = found.toArray();
    // Same order as the array's elements. With [10, "x", 5] red is set to 10, then the error names
    // colour[1] and blue is left alone.
    int *channels[] = {&answers.look.red, &answers.look.green, &answers.look.blue};
    for (int i = 0; i < 3; ++i)
        reader.whole(rgb.at(i), QStringLiteral("colour[%1]").arg(i), wizard::ColourRange, *channels[i]);
}

// Walking straight through the wizard leaves one button with empty answers.
FinishAnswers StartValues()
{
    FinishAnswers answers;
    answers.buttons.push_back(MenuButton{});
    return answers;
}

} // namespace

ParsedAnswers ParseWizardAnswers(const QByteArray &json, const QString &baseDirectory)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return Failed<ParsedAnswers>(QStringLiteral("not valid JSON: %1 at offset %2")
                                         .arg(parseError.errorString())
                                         .arg(parseError.offset));
    }
    if (!document.isObject())
        return Failed<ParsedAnswers>(QStringLiteral("the answers must be one JSON object"));
    const QJsonObject object = document.object();
    FinishAnswers answers = StartValues();
    Reader reader;
    // Comes before the reads, so an unknown top-level key is reported ahead of a wrong value.
    reader.keysKnown(object, AnswerKeys, QString());
    reader.text(object, QStringLiteral("caption"), QStringLiteral("caption"), answers.caption);
    QString background;
    reader.text(object, QStringLiteral("background"), QStringLiteral("background"), background);
    reader.whole(object, QStringLiteral("displayPos"), wizard::DisplayPosRange, answers.displayPos);
    ReadButtons(reader, object, answers);
    reader.flag(object, QStringLiteral("vertical"), QStringLiteral("vertical"), answers.vertical);
    reader.whole(object, QStringLiteral("gap"), wizard::GapRange, answers.gap);
    reader.whole(object, QStringLiteral("width"), wizard::WidthRange, answers.width);
    reader.whole(object, QStringLiteral("height"), wizard::HeightRange, answers.height);
    reader.text(object, QStringLiteral("defaultText"), QStringLiteral("defaultText"), answers.defaultText);
    // whole() writes an int, so the size passes through a local that starts with the look's own
    // value.
    int fontSize = int(answers.look.points);
    reader.whole(object, QStringLiteral("fontSize"), wizard::FontSizeRange, fontSize);
    answers.look.points = fontSize;
    reader.flag(object, QStringLiteral("bold"), QStringLiteral("bold"), answers.look.bold);
    reader.flag(object, QStringLiteral("italic"), QStringLiteral("italic"), answers.look.italic);
    reader.flag(object, QStringLiteral("underline"), QStringLiteral("underline"), answers.look.underline);
    ReadColour(reader, object, answers);
    reader.text(object, QStringLiteral("fileName"), QStringLiteral("fileName"), answers.fileName);
    if (!reader.error.isEmpty())
        return Failed<ParsedAnswers>(reader.error);
    // Done after the error check. An empty or absent path leaves both fields at their start
    // values. Otherwise it is split in two: "art/back.bmp" with the base directory "/menus" gives
    // the name "back.bmp" and the directory "/menus/art". An absolute path ignores the base
    // directory. Whether the file exists is not checked.
    if (!background.isEmpty()) {
        const QFileInfo info(QDir(baseDirectory).absoluteFilePath(background));
        answers.background = info.fileName();
        answers.backgroundDirectory = info.absolutePath();
    }
    ParsedAnswers parsed = Succeeded<ParsedAnswers>();
    parsed.answers = answers;
    return parsed;
}

} // namespace lumora
