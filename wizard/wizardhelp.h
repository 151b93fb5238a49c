#pragma once

#include "platform/programlocation.h"

#include <QString>

namespace lumora {
class MessageService;
class Shell;
} // namespace lumora

namespace lumora::wizard {

// The wizard's help page, "lumohelp.html" in any letter case: in the program directory, else
// beside the program, else in the installed share folder. Empty when there is none.
QString WizardHelpPage(const ProgramLocation &location, const QString &executableDirectory);
// Opens it through the shell, or says that it is missing.
void OpenWizardHelp(const ProgramLocation &location, const QString &executableDirectory, Shell *shell,
                    MessageService &messages);
QString HelpMissingText();

} // namespace lumora::wizard
