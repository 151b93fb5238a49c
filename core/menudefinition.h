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

// The text area's font and colour. The same record holds what a file says and what a program
// shows; each says where its values came from.
struct TextLook {
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int red = 0; // MsgC_R, MsgC_G, MsgC_B
    int green = 0;
    int blue = 0;

    auto fields() const { return std::tie(points, bold, italic, underline, red, green, blue); }
};

// A font size that can be shown: above 0 and at most 1000 points.
inline bool IsUsableFontSize(double points)
{
    return points > 0 && points <= 1000;
}

// The text area's edges FTX1, FTY1, FTX2, FTY2.
struct TextEdges {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    auto fields() const { return std::tie(left, top, right, bottom); }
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
    TextLook look;
    TextEdges textArea; // pixels
    int animation = 0;
    std::vector<MenuButton> buttons;

    auto fields() const
    {
        return std::tie(header, caption, bitmap, displayPos, buttonGap, buttonWide, buttonHigh, bTop, bLeft,
                        alignVal, mnx1, mny1, defText, look, textArea, animation, buttons);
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
inline bool operator==(const TextLook &a, const TextLook &b)
{
    return a.fields() == b.fields();
}
inline bool operator!=(const TextLook &a, const TextLook &b)
{
    return !(a == b);
}
inline bool operator==(const TextEdges &a, const TextEdges &b)
{
    return a.fields() == b.fields();
}
inline bool operator!=(const TextEdges &a, const TextEdges &b)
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
