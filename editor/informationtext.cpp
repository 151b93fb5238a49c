/*
 * Assembles the information panel's fixed text. The paragraphs are gathered in display order, one
 * of them built by a helper because it holds line breaks of its own, and then joined with a blank
 * line between neighbours. Nothing is stored, so each call builds the string anew.
 */
#include "editor/informationtext.h"

#include <QStringList>

namespace lumora {

namespace {

const QString Crlf = QStringLiteral("\r\n");

// What a medium needs to start the menu by itself: the start-up information file at its root.
QString AutorunParagraph()
{
    // The doubled backslashes are C++ escapes, so the reader sees open=lumorun\lumorun.exe. Two
    // line ends set the sample off from the sentence before it, and one stands between its lines.
    // The paragraph ends without a line end, because the join supplies what follows.
    return QStringLiteral("A CD (or DVD, or USB stick) starts the menu by itself through the start-up "
                          "information file autorun.inf in the root directory of the medium, which "
                          "Windows reads when the medium is inserted. Put the lumorun folder (the "
                          "player, its menus, bitmaps and sounds) on the medium and write autorun.inf "
                          "beside it with these three lines:") +
           Crlf + Crlf + QStringLiteral("[autorun]") + Crlf + QStringLiteral("open=lumorun\\lumorun.exe") +
           Crlf + QStringLiteral("icon=lumorun\\Gen-CD.ico");
}

} // namespace

QString InformationText()
{
    // The order here is the order on screen. The & in E&XIT is plain text at this point, and a
    // view that treats & as a mnemonic mark would swallow it.
    const QStringList paragraphs = {
        QStringLiteral("Buttons that have no link associated with them function as exit buttons in the "
                       "program. If they are clicked in Lumora the program will exit. You would "
                       "typically have one button (named E&XIT or similar) with no link to function as "
                       "an exit button."),
        QStringLiteral("You set the button properties (image, command and more) by LEFT-clicking (and "
                       "not dragging) on the indiviual buttons."),
        QStringLiteral("You can drag the buttons on the form directly (by RIGHT-clicking and dragging), "
                       "or for pixel by pixel movement use the orange area here. If you lose any of the "
                       "elements (buttons, text or minimise/ exit control) then you can click on the "
                       "center of the orange area to be prompted to reset their positions."),
        QStringLiteral("The \"Bitmap to be Used\" Field is for the background bitmap. You have to place "
                       "all background bitmaps and INIs in the same directoy as Lumora, therefore these "
                       "fields cannot have path information in them. The size of the program screen is "
                       "the size of the background image."),
        AutorunParagraph(),
        QStringLiteral("See Help (Button below or F1) for more information on the program"),
        QStringLiteral("Click on \"More Info\" to bring this up again."),
    };
    // Separators go only between paragraphs: seven paragraphs get six, and the text ends without a
    // blank line.
    return paragraphs.join(Crlf + Crlf);
}

} // namespace lumora
