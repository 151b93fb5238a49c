/*
 * Joins the appearance stages and the finishing stage to the rest of the wizard. The finishing
 * stage knows neither the window nor the other stages: it is handed callbacks that collect the
 * answers, lower the gap, mark the menu saved or go back to the background stage. The answers are
 * read afresh from the menu stages, the stage machine and these two groups at each call, so no
 * copy has to be kept up to date.
 */
#include "wizard/laterstages.h"

#include "wizard/appearancestages.h"
#include "wizard/finishingstage.h"
#include "wizard/menustages.h"
#include "wizard/wizardwindow.h"

#include <QApplication>
#include <QGroupBox>

namespace lumora::wizard {

LaterStages::LaterStages(WizardWindow &window, const std::array<QGroupBox *, 5> &panels,
                         MessageService &messages, TextInput &input, const QString &proposedName,
                         std::function<void()> backToBackground)
    : QObject(&window), m_window(window)
{
    // Run when the appearance stages ask, not here, so the captions are those the machine holds at
    // that moment. With maxButt at 3 the list has the captions of answers 1, 2 and 3; answer 0 is
    // left out.
    const auto captions = [this] {
        QStringList list;
        const StageMachine &machine = m_window.machine();
        for (int i = 1; i <= machine.maxButt() && i < StageMachine::AnswerCount; ++i)
            list.append(QString::fromStdU16String(machine.answer(i).caption));
        return list;
    };
    m_appearance = new AppearanceStages({panels[0], panels[1], panels[2], panels[3]}, window.placement(),
                                        messages, input, captions);
    FinishingStage::Links links;
    // answers() goes through m_finishing, which is still null while the finishing stage is being
    // constructed, so this callback must not be run from that constructor.
    links.answers = [this] { return answers(); };
    links.backToBackground = std::move(backToBackground);
    links.lowerGap = [this](int gap) { m_appearance->setGap(gap); };
    links.written = [this] { m_window.markSaved(); };
    links.beep = [] { QApplication::beep(); };
    m_finishing = new FinishingStage(panels[4], window.placement(),
                                     window.drives().nativePath(window.drives().programDirectory()), messages,
                                     std::move(links), proposedName);
}

FinishAnswers LaterStages::answers() const
{
    FinishAnswers answers;
    const MenuStages &menu = m_window.menuStages();
    answers.caption = menu.menuCaption();
    answers.background = menu.backgroundName();
    answers.backgroundDirectory = menu.backgroundNativeDirectory();
    answers.displayPos = menu.displayPos();
    const StageMachine &machine = m_window.machine();
    // Button numbers start at 1 but are appended in turn, so button 1 is the first one added. The
    // second bound keeps the index inside the machine's answers.
    for (int i = 1; i <= machine.maxButt() && i < StageMachine::AnswerCount; ++i)
        answers.buttons.push_back(machine.answer(i));
    const AppearanceStages &look = *m_appearance;
    answers.vertical = look.vertical();
    answers.gap = look.gap();
    answers.width = look.buttonWidth();
    answers.height = look.buttonHeight();
    answers.defaultText = look.defaultText();
    answers.look.points = look.fontSize();
    answers.look.bold = look.bold();
    answers.look.italic = look.italic();
    answers.look.underline = look.underline();
    const std::array<int, 3> rgb = look.colour();
    answers.look.red = rgb[0];
    answers.look.green = rgb[1];
    answers.look.blue = rgb[2];
    answers.fileName = m_finishing->fileName();
    return answers;
}

} // namespace lumora::wizard
