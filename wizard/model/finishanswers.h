#pragma once

#include <QString>

#include <vector>

namespace lumora::wizard {

// One button as the button stages leave it. Texts hold line breaks as a text box does ("\n");
// "\r\n" and "\r" count as one line break too.
struct FinishButton {
    QString caption;
    QString command;
    int exitFlag = 0; // 1: the menu exits after the command
    QString description;
};

// Everything Finish reads, with the stages' start values.
struct FinishAnswers {
    QString caption;             // the menu caption
    QString background;          // the bitmap's name, no path
    QString backgroundDirectory; // native folder the bitmap was chosen from
    int displayPos = 0;
    std::vector<FinishButton> buttons; // buttons 1 to MaxButt
    bool vertical = true;
    int gap = 0;
    int width = 57;
    int height = 21;
    QString defaultText;
    int fontSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int red = 0;
    int green = 0;
    int blue = 0;
    QString fileName = QStringLiteral("lumorun.ini");
};

} // namespace lumora::wizard
