#pragma once

// The menus that the fixtures under tests/data/menufile hold. Plain core types, so the tests of
// the Qt side's saving share them with the core's tests.

#include "core/menudefinition.h"

#include <string>

namespace lumora {

extern const std::u16string EditorHeader;
extern const std::u16string WizardHeader;

MenuDefinition EditorMenu(); // what editor.ini holds
MenuDefinition WizardMenu(); // what wizard.ini holds

} // namespace lumora
