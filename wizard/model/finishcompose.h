#pragma once

#include "core/geometry.h"
#include "core/menudefinition.h"
#include "wizard/model/finishanswers.h"
#include "wizard/model/finishlayout.h"

#include <string>

namespace lumora::wizard {

FinishLayout LayOutFinishedMenu(Size bitmap, const FinishAnswers &answers);

// The menu Finish writes: the answers, the layout, no entry animation and empty arguments.
MenuDefinition ComposeWizardMenu(const FinishAnswers &answers, const FinishLayout &layout);

// The file's bytes: the wizard's header line, the lines of the menu, two empty lines and one
// more line end.
std::string WizardMenuBytes(const FinishAnswers &answers, const FinishLayout &layout);

} // namespace lumora::wizard
