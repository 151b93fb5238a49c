#pragma once

#include "editor/document/nudgeschedule.h"
#include "editor/editorsay.h"

#include <QObject>
#include <QTimer>

namespace lumora {

class EditorDocument;
class NudgePad;

// The settings window's nudge pad at work: the pressed look, the 40 ms repeat that moves the
// first button while an image is held, the layout on release, and the centre's three questions.
// It changes the document; the preview follows the document by itself.
class NudgeControl : public QObject {
    Q_OBJECT
  public:
    NudgeControl(EditorDocument &document, NudgePad &pad, EditorSay say);

    const NudgeSchedule &schedule() const { return m_schedule; }
    const QTimer &timer() const { return m_timer; }

  private:
    void pressed(int index);
    void tick();
    void released(int index);
    void askCentreQuestions();
    bool askYes(const NudgeQuestion &question);

    EditorDocument &m_document;
    NudgePad &m_pad;
    EditorSay m_say;
    NudgeSchedule m_schedule;
    QTimer m_timer;
    bool m_held = false;
    int m_gesture = 0; // the moves of one hold are one step
};

} // namespace lumora
