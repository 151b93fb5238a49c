#pragma once

#include <string>
#include <tuple>
#include <vector>

namespace lumora {

// One button of a menu, as its five lines of the menu definition file hold it.
struct MenuButton {
    std::u16string caption;
    std::u16string command;
    int exitFlag = 0;
    std::u16string argument;
    std::u16string description; // line breaks decoded

    auto fields() const { return std::tie(caption, command, exitFlag, argument, description); }
};

// One menu: the content of a menu definition file. Positions and sizes are pixels.
struct MenuDefinition {
    std::u16string header;
    std::u16string caption;
    std::u16string bitmap;
    int displayPos = 0;
    int buttonGap = 0;
    int buttonWide = 0;
    int buttonHigh = 0;
    double bTop = 0;  // the editor may write a fraction
    double bLeft = 0; // the editor may write a fraction
    int alignVal = 0;
    int mnx1 = 0;
    int mny1 = 0;
    std::u16string defText; // line breaks decoded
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
    std::vector<MenuButton> buttons;

    auto fields() const
    {
        return std::tie(header, caption, bitmap, displayPos, buttonGap, buttonWide, buttonHigh, bTop, bLeft,
                        alignVal, mnx1, mny1, defText, fontSize, bold, italic, underline, msgR, msgG, msgB,
                        ftx1, fty1, ftx2, fty2, animation, buttons);
    }
};

inline bool operator==(const MenuButton &a, const MenuButton &b)
{
    return a.fields() == b.fields();
}
inline bool operator!=(const MenuButton &a, const MenuButton &b)
{
    return !(a == b);
}
inline bool operator==(const MenuDefinition &a, const MenuDefinition &b)
{
    return a.fields() == b.fields();
}
inline bool operator!=(const MenuDefinition &a, const MenuDefinition &b)
{
    return !(a == b);
}

constexpr int MaxButtons = 20;

} // namespace lumora
