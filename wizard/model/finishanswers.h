#pragma once

#include "core/menudefinition.h"
#include "wizard/model/answerranges.h"

#include <QString>

#include <vector>

namespace lumora::wizard {

// Everything Finish reads, with the stages' start values.
struct FinishAnswers {
    QString caption;             // the menu caption
    QString background;          // the bitmap's name, no path
    QString backgroundDirectory; // native folder the bitmap was chosen from
    int displayPos = DisplayPosRange.start;
    // Buttons 1 to MaxButt as the button stages leave them: texts hold line breaks as a text box
    // does ("\n", and "\r\n" and "\r" count as one too); the argument stays empty.
    std::vector<MenuButton> buttons;
    bool vertical = true;
    int gap = GapRange.start;
    int width = WidthRange.start;
    int height = HeightRange.start;
    QString defaultText;
    TextLook look{FontSizeRange.start}; // a whole point size
    QString fileName = QStringLiteral("lumorun.ini");
};

} // namespace lumora::wizard
