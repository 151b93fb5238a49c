/*
 * Supplies the wording of the editor's messages, questions and prompts as ready-made values;
 * nothing here shows a box or reads an answer. Nearly all are built through two helpers, which fix
 * the buttons: Note gives a lone OK, Question gives Yes and No with the question icon. The callers
 * show the message and decide what the answer means, so a rewording must keep the sense of Yes.
 */
#include "editor/dialogs/dialogtexts.h"

#include <QStringList>

namespace lumora {

namespace {

// Joins with a bare carriage return and adds none at the end. An empty QString() in the list
// becomes a blank line between paragraphs.
QString Lines(const QStringList &lines)
{
    return lines.join(QLatin1Char('\r'));
}

// Notes carry no icon unless one is passed, as the two Quick Info texts do with Information.
Message Note(const QString &text, MessageIcon icon = MessageIcon::None)
{
    return {EditorMessageTitle(), text, icon, MessageButtons::Ok};
}

Message Question(const QString &title, const QString &text)
{
    return {title, text, MessageIcon::Question, MessageButtons::YesNo};
}

} // namespace

QString EditorMessageTitle()
{
    return QStringLiteral("Lumora Programmer");
}

Message EditorNote(const QString &text)
{
    return Note(text);
}

Message CaptionMissingMessage()
{
    return Note(QStringLiteral("You must enter a caption for the button."));
}

// CheckButtonFields goes on only after Yes, which keeps the command without its leading backslash.
// Any other answer returns the author to the command box.
Message NoPathInformationQuestion()
{
    return Question(QStringLiteral("No Path Information"),
                    Lines({QStringLiteral("Just a note to say you must add a leading slash, \"\\\""),
                           QStringLiteral("if you wish to open a file or start a program on the"),
                           QStringLiteral("CD (unless its another INI)"), QString(),
                           QStringLiteral("Would would you like to keep your current command?")}));
}

// Yes lets CheckButtonFields pass the empty command, and the fields are stored with it. The
// doubled quotation and slash escapes of the question above are not needed here.
Message NoCommandInformationQuestion()
{
    return Question(QStringLiteral("No Command Information"),
                    Lines({QStringLiteral("You currently have a blank command line, which will"),
                           QStringLiteral("function as an exit button in the program"), QString(),
                           QStringLiteral("Do you wish to make this button an exit button??")}));
}

Message CommandQuickInfoMessage()
{
    return Note(
        Lines({QStringLiteral("Typically you would simply enter the path to the item you wish to open."),
               QString(),
               QStringLiteral("DO NOT enter drive information, it should start with backslash (\\)."),
               QStringLiteral("(The above would not be true if you wanted to open a file you knew"),
               QStringLiteral(" to be on another drive, say C:\\Windows\\Notepad.exe"), QString(),
               QStringLiteral("DO NOT use the %CD% variable, it is intended only for Commandline"),
               QStringLiteral("Arguments."), QString(),
               QStringLiteral("Preceding a file with \"%\" indicates it is in the programs directory"),
               QStringLiteral("(and that it is not a menu)"), QString(),
               QStringLiteral("Click \"Help\" at the bottom of the dialog for a rundown of commands."),
               QString(),
               QStringLiteral("See Help for full instructions (Press F1 after you click OK below)")}),
        MessageIcon::Information);
}

Message ArgumentQuickInfoMessage()
{
    // The two adjacent literals form one string, so the %CD% example stays on one line of the
    // message; only the commas start new lines.
    return Note(
        Lines({QStringLiteral("Typical use DOES NOT require any use of Commandline Arguments."), QString(),
               QStringLiteral("Use %CD% to indicate the CD drive, such that G:\\dir\\doc.ext would be "
                              "%CD%:\\dir\\doc.ext"),
               QStringLiteral(" Please note the retention of the colon sign (:) in the argument above."),
               QString(),
               QStringLiteral("See Help for full instructions (Press F1 after you click OK below)")}),
        MessageIcon::Information);
}

QString ColourInputTitle()
{
    return QStringLiteral("Set Color Value");
}

QString ColourInputPrompt(int colour)
{
    static const char *const names[] = {"Red", "Green", "Blue"};
    // The index is clamped to the three names, so -1 gives "Red" and 7 gives "Blue" instead of
    // reading past the array. The order Red, Green, Blue is what gives `colour` its meaning.
    return QStringLiteral("Please enter the %1 color value (a integer value between 0 and 255).")
        .arg(QLatin1String(names[qBound(0, colour, 2)]));
}

// The range is spelled out here and in ColourInputPrompt, so the two texts have to change
// together.
Message ColourEntryInvalidMessage()
{
    return Note(QStringLiteral("Entry must be a number between 0 and 255."));
}

Message SaveChangesQuestion()
{
    return Question(EditorMessageTitle(), QStringLiteral("Do you wish to save changes to current INI?"));
}

// Yes here agrees to leave without writing, while Yes to SaveChangesQuestion agrees to save, so
// the two answers cannot be handled alike.
Message ConfirmScrapQuestion()
{
    return Question(QStringLiteral("Confirm Scrap Modifications"),
                    QStringLiteral("Are you sure you want to exit without Writing INI?"));
}

} // namespace lumora
