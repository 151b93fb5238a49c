#pragma once

#include "core/geometry.h"

#include <string>

namespace lumora {

class EditorDocument;

// The 3 x 3 nudge pad: index = 3 x row + column. Each index points the first button one pixel
// up, down, left or right (4, the centre, nowhere).
constexpr int NudgeCount = 9;
constexpr int NudgeCentre = 4;
constexpr int NudgeIntervalMs = 40;
Point NudgeDirection(int index); // -1, 0 or 1 on each axis

// The repeat while an image is held: a move on the first tick, then nothing until the tenth,
// then one on every tick. The counter stops once it has passed 10.
class NudgeSchedule {
  public:
    void press(int index);
    bool tick(); // true: the first button moves by one pixel in NudgeDirection(index())
    void release();

    int index() const { return m_index; }
    int ticks() const { return m_ticks; }

  private:
    int m_index = NudgeCentre;
    int m_ticks = 0;
};

// One nudge step on the document: the first button moves by one pixel the way `index` points,
// alone until the hold ends (SettleButtons). The steps of gesture `gesture` merge into one.
void NudgeFirstButton(EditorDocument &document, int index, int gesture = 0);

// The centre's three questions, asked one after the other (Yes and No, a question icon).
struct NudgeQuestion {
    const char16_t *title;
    const char16_t *text;
};
extern const NudgeQuestion RetrieveButtonsQuestion;
extern const NudgeQuestion FindTextBoxQuestion;
extern const NudgeQuestion RetrieveMinExitQuestion;

// The Yes answers, each a step. The first button goes to (0, 0) and the buttons are laid out from
// there; the text area to (1, 1)..(64 pixels, 64 pixels) in twips, selected; the control to
// (1, 1) twips, which shows at pixel (0, 0). The last two mark the menu as changed even when the
// place was that already.
void RetrieveButtons(EditorDocument &document);
void ResetTextBox(EditorDocument &document);
void RetrieveMinExit(EditorDocument &document);

} // namespace lumora
