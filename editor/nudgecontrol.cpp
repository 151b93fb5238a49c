/*
 * Turns the pad's press and release signals into changes of the document. A press opens a gesture
 * and starts the schedule and timer, ticks move the first button under that gesture, and the
 * release settles the buttons under the same number before it is cleared. The centre image asks
 * its questions inside the press.
 */
#include "editor/nudgecontrol.h"

#include "editor/document/editorcommands.h"
#include "editor/document/editordocument.h"
#include "editor/nudgeimage.h"
#include "platform/messages.h"

#include <QGuiApplication>

namespace lumora {

NudgeControl::NudgeControl(EditorDocument &document, NudgePad &pad, EditorSay say)
    : QObject(&pad), m_document(document), m_pad(pad), m_say(std::move(say))
{
    m_timer.setObjectName(QStringLiteral("Timer1"));
    m_timer.setInterval(NudgeIntervalMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &NudgeControl::tick);
    connect(&pad, &NudgePad::pressed, this, &NudgeControl::pressed);
    connect(&pad, &NudgePad::released, this, &NudgeControl::released);
}

void NudgeControl::pressed(int index)
{
    m_held = true;
    m_gesture = m_document.startGesture();
    m_pad.image(index)->setPressedLook(true);
    m_schedule.press(index);
    m_timer.start();
    if (index != NudgeCentre)
        return;
    askCentreQuestions();
    m_pad.image(index)->setPressedLook(false);
    // The questions took the mouse: a release that went to a message box never comes here.
    if (QGuiApplication::mouseButtons() == Qt::NoButton)
        released(index);
}

// Asked one after the other, whatever the earlier answers.
void NudgeControl::askCentreQuestions()
{
    EditorDocument &d = m_document;
    if (askYes(RetrieveButtonsQuestion))
        RetrieveButtons(d);
    if (askYes(FindTextBoxQuestion))
        ResetTextBox(d);
    if (askYes(RetrieveMinExitQuestion))
        RetrieveMinExit(d);
}

bool NudgeControl::askYes(const NudgeQuestion &question)
{
    return m_say(QString::fromStdU16String(question.text), MessageButtons::YesNo, MessageIcon::Question,
                 QString::fromStdU16String(question.title)) == MessageAnswer::Yes;
}

void NudgeControl::tick()
{
    // The schedule decides which timer ticks count; the others change nothing.
    if (!m_schedule.tick())
        return;
    NudgeFirstButton(m_document, m_schedule.index(), m_gesture);
}

void NudgeControl::released(int index)
{
    // One hold can be released twice. If Space opens the centre's questions and the box takes the
    // focus, the pad reports a release at once, and pressed() calls here again after the answers.
    // The second call must not settle anew.
    if (!m_held)
        return;
    m_held = false;
    m_timer.stop();
    m_pad.image(index)->setPressedLook(false);
    SettleButtons(m_document, m_gesture);
    m_gesture = 0;
    m_schedule.release();
}

} // namespace lumora
