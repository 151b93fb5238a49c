#pragma once

#include "core/menudefinition.h"

#include <QString>

#include <vector>

namespace lumora::wizard {

// Everything Finish reads, with the stages' start values.
struct FinishAnswers {
    QString caption;             // the menu caption
    QString background;          // the bitmap's name, no path
    QString backgroundDirectory; // native folder the bitmap was chosen from
    int displayPos = 0;
    // Buttons 1 to MaxButt as the button stages leave them: texts hold line breaks as a text box
    // does ("\n", and "\r\n" and "\r" count as one too); the argument stays empty.
    std::vector<MenuButton> buttons;
    bool vertical = true;
    int gap = 0;
    int width = 57;
    int height = 21;
    QString defaultText;
    TextLook look{10}; // a whole point size
    QString fileName = QStringLiteral("lumorun.ini");
};

} // namespace lumora::wizard
