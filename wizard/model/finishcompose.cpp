/*
 * Turns the finished answers into the menu definition and then into the bytes of the menu file.
 * The layout is computed first, from the bitmap's size and the button block, and is then passed to
 * the other two functions together with the same answers, since positions and sizes have to belong
 * to each other.
 */
#include "wizard/model/finishcompose.h"

#include "authoring/textboxbreaks.h"
#include "core/menuheader.h"
#include "core/menuwriter.h"

namespace lumora::wizard {

namespace {

std::u16string Core(const QString &text)
{
    return text.toStdU16String();
}

// The file keeps a line break as one "¶": a text box's "\n" becomes the CR LF pair the menu's
// texts hold, whose CR the writer turns into "¶" and whose LF it drops.
std::u16string MultiLine(const QString &text)
{
    return Core(MenuText(text));
}

MenuButton ComposeButton(const MenuButton &answer)
{
    MenuButton button = answer;
    // The flag is stored as 0 or 1, so an answer of -1 becomes 1.
    button.exitFlag = answer.exitFlag != 0 ? 1 : 0;
    button.argument.clear();
    button.description = MultiLine(QString::fromStdU16String(answer.description));
    return button;
}

} // namespace

FinishLayout LayOutFinishedMenu(Size bitmap, const FinishAnswers &answers)
{
    // Calls the overload that takes a ButtonBlock, handing on only the answers that affect
    // positions.
    return LayOutFinishedMenu(bitmap, ButtonBlock{int(answers.buttons.size()), answers.vertical, answers.gap,
                                                  answers.width, answers.height});
}

MenuDefinition ComposeWizardMenu(const FinishAnswers &answers, const FinishLayout &layout)
{
    MenuDefinition menu;
    menu.header = HeaderLine(Writer::SetupWizard);
    menu.caption = Core(answers.caption);
    menu.bitmap = Core(answers.background);
    menu.displayPos = answers.displayPos;
    // The gap comes from the layout and not from the answers, so it agrees with the positions
    // computed with it; width and height are taken as answered.
    menu.buttonGap = layout.gap;
    menu.buttonWide = answers.width;
    menu.buttonHigh = answers.height;
    menu.bTop = layout.bTop;
    menu.bLeft = layout.bLeft;
    menu.alignVal = answers.vertical ? 0 : 1;
    menu.mnx1 = layout.mnx1;
    menu.mny1 = layout.mny1;
    // Only this text and the descriptions go through MultiLine; captions and the background's name
    // are converted as they are.
    menu.defText = MultiLine(answers.defaultText);
    menu.look = answers.look;
    menu.textArea.left = layout.ftx1;
    menu.textArea.top = layout.fty1;
    menu.textArea.right = layout.ftx2;
    menu.textArea.bottom = layout.fty2;
    menu.animation = 0;
    // The order is kept, so the first answer becomes button 1, as RefuseAnswers numbers it.
    for (const MenuButton &button : answers.buttons)
        menu.buttons.push_back(ComposeButton(button));
    return menu;
}

std::string WizardMenuBytes(const FinishAnswers &answers, const FinishLayout &layout)
{
    // The writer named here is the one whose header line ComposeWizardMenu put in; the two should
    // stay the same.
    return ComposeMenuDefinition(ComposeWizardMenu(answers, layout), Writer::SetupWizard);
}

} // namespace lumora::wizard
