#pragma once

#include <QList>
#include <QString>

namespace lumora {

// One button of a menu, as its five lines of the menu definition file hold it.
struct MenuButton {
    QString caption;
    QString command;
    int exitFlag = 0;
    QString argument;
    QString description; // line breaks decoded

    bool operator==(const MenuButton &) const = default;
};

// One menu: the content of a menu definition file. Positions and sizes are pixels.
struct MenuDefinition {
    QString header;
    QString caption;
    QString bitmap;
    int displayPos = 0;
    int buttonGap = 0;
    int buttonWide = 0;
    int buttonHigh = 0;
    double bTop = 0;  // the editor may write a fraction
    double bLeft = 0; // the editor may write a fraction
    int alignVal = 0;
    int mnx1 = 0;
    int mny1 = 0;
    QString defText; // line breaks decoded
    double fontSize = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int msgR = 0;
    int msgG = 0;
    int msgB = 0;
    int ftx1 = 0;
    int fty1 = 0;
    int ftx2 = 0;
    int fty2 = 0;
    int animation = 0;
    QList<MenuButton> buttons;

    bool operator==(const MenuDefinition &) const = default;
};

constexpr int MaxButtons = 20;

} // namespace lumora
