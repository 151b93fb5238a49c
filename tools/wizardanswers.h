#pragma once

#include "platform/outcome.h"
#include "wizard/model/finishanswers.h"

#include <QByteArray>
#include <QString>

namespace lumora {

// A file of answers for the wizard's Finish: one JSON object whose keys name the answers
// (caption, background, displayPos, buttons, vertical, gap, width, height, defaultText, fontSize,
// bold, italic, underline, colour, fileName). A missing key keeps the wizard's start value; a
// value of the wrong type or outside the range the wizard's controls allow is an error that
// names the key.
struct ParsedAnswers : Outcome {
    wizard::FinishAnswers answers; // when ok
};
// `background` is a path: relative to `baseDirectory`.
ParsedAnswers ParseWizardAnswers(const QByteArray &json, const QString &baseDirectory);

} // namespace lumora
