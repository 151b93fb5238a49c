#pragma once

#include <QString>

namespace lumora::wizard {

// The title of the wizard's message boxes.
inline QString WizardTitle()
{
    return QStringLiteral("Lumora Setup Wizard");
}

} // namespace lumora::wizard
