/*
 * Builds the tests' common menu in memory, field by field, with button texts made from each
 * button's index, so equal counts give equal menus.
 */
#include "tests/support/samplemenu.h"

#include "core/menuheader.h"

#include <string>

namespace lumora::test {

namespace {

std::u16string Numbered(const char *text, int number)
{
    // Widening char by char gives correct UTF-16 for ASCII alone, so keep the prefixes ASCII.
    const std::string ascii = text + std::to_string(number);
    return std::u16string(ascii.begin(), ascii.end());
}

} // namespace

MenuDefinition SampleMenu(int buttons)
{
    MenuDefinition menu;
    menu.header = HeaderLine(Writer::Programmer);
    menu.caption = u"Sample";
    menu.bitmap = u"back.bmp";
    menu.buttonGap = 5;
    menu.buttonWide = 120;
    menu.buttonHigh = 25;
    menu.bTop = 40;
    menu.bLeft = 30;
    menu.mnx1 = 600;
    menu.mny1 = 8;
    menu.defText = u"Welcome\rHave fun";
    menu.look.red = 255;
    menu.textArea.left = 200;
    menu.textArea.top = 50;
    menu.textArea.right = 600;
    menu.textArea.bottom = 300;
    // A count of zero or less gives a menu without buttons.
    for (int i = 0; i < buttons; ++i) {
        const std::u16string file = Numbered("\\docs\\file", i) + u".txt";
        menu.buttons.push_back(
            MenuButton{Numbered("Button ", i), file, 0, u"", Numbered("About button ", i)});
    }
    return menu;
}

} // namespace lumora::test
