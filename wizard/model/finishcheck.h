#pragma once

#include "wizard/model/finishanswers.h"

#include <QString>

namespace lumora::wizard {

// What Finish refuses before anything is written, beside a missing background: a menu the player
// would show otherwise than the wizard says. The text to show, or empty when the answers can be
// written.
//
// - no button: a menu has 1 to 20;
// - a button without a caption: the player reads an empty caption as the end of the buttons, so
//   it and every button after it would be lost;
// - a character the menu file cannot store, in any text the file holds.
QString RefuseAnswers(const FinishAnswers &answers);

// The same test of characters for the text typed on one stage, when the user leaves it with
// Next: the background's name (stage 1), the menu's caption (3), a button's caption, command and
// description (4 to 6) and the default text (11). `buttNo` names the button. Empty when the text can be
// stored.
QString RefuseTypedText(int stage, int buttNo, const QString &text);

} // namespace lumora::wizard
