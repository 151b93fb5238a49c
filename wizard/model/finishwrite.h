#pragma once

#include "platform/messages.h"
#include "wizard/model/finishanswers.h"
#include "wizard/model/finishlayout.h"

#include <QString>

#include <vector>

namespace lumora::wizard {

enum class FinishResult {
    Written,
    BackgroundMissing, // the user goes back to the background stage
    Refused,           // nothing was written; the user stays on the last stage
};

struct FinishOutcome {
    FinishResult result = FinishResult::Refused;
    QString file;        // the menu's path, written or tried
    bool copied = false; // the bitmap was copied into the program directory
    FinishLayout layout;
    bool beep = false;             // a written menu whose gap was kept is greeted with a beep
    std::vector<Message> messages; // the wizard's messages, in the order it shows them
};

// Finish: checks the bitmap and the answers, measures the bitmap, lays out the menu and writes it
// as `answers.fileName` in the program directory together with the bitmap's copy (unless the
// bitmap lies there already): both are replaced, or neither. A link found there is replaced by the
// file, never written through. A bitmap the Windows player cannot show or that cannot be read or
// copied, answers the player would show otherwise (RefuseAnswers), or a file name holding a path
// character write nothing at all.
FinishOutcome WriteWizardMenu(const FinishAnswers &answers, const QString &programDirectory);

// The texts, so the widgets and tests name them once; a menu that cannot be written says
// UnableToWriteMessage, as in the editor.
extern const char *const BackgroundNotFoundText; // "Background Image Not Found."
extern const char *const GapReducedText;         // "Gap between buttons has been reduced" ...
extern const char *const MenuSavedText;          // "Menu successfully created and saved."

} // namespace lumora::wizard
