/*
 * Builds in code the two menus that the editor and wizard fixtures hold, so that tests can compare
 * a menu read from a file, or write one, without parsing anything here. Each call returns a fresh
 * menu that the caller may change.
 */
#include "tests/core/support_fixturemenus.h"

namespace lumora {

// The extern declarations in the header give these constants external linkage; a const at
// namespace scope would otherwise be private to this file. They are built at start-up, so no
// static initialiser elsewhere should call the functions below.
const std::u16string EditorHeader = u"Lumora Programmer Menu Definition File. Version: 4.0.0";
const std::u16string WizardHeader = u"Lumora Setup Wizard Menu Definition File. Version: 4.0.0";

// A field not set here, such as displayPos or alignVal, keeps the default of MenuDefinition.
MenuDefinition EditorMenu()
{
    MenuDefinition m;
    m.header = EditorHeader;
    m.caption = u"Café Demo – Main Menu";
    m.bitmap = u"back.bmp";
    m.buttonGap = 5;
    m.buttonWide = 120;
    m.buttonHigh = 25;
    m.bTop = 8.466667;
    m.bLeft = 9.75;
    m.mnx1 = 610;
    m.mny1 = 4;
    m.defText = u"Welcome\r\nHave fun";
    m.look.points = 8.25;
    m.look.bold = true;
    m.look.red = 255;
    m.look.green = 255;
    m.textArea.left = 200;
    m.textArea.top = 60;
    m.textArea.right = 620;
    m.textArea.bottom = 400;
    m.animation = 9;
    // Each button lists caption, command, exit flag, argument and description, in that order.
    m.buttons = {
        {u"&Install", u"setup.exe", 1, u"/s %CD%:\\log.txt",
         u"Installs the program\r\ninto C:\\Program Files"},
        {u"Read&me", u"readme.txt", 0, u"", u"Notes — €5 edition"},
        {u"E&xit", u"", 0, u"", u""},
    };
    return m;
}

MenuDefinition WizardMenu()
{
    MenuDefinition m;
    m.header = WizardHeader;
    m.caption = u"Setup";
    m.bitmap = u"wizback.bmp";
    m.displayPos = 4;
    m.buttonGap = 10;
    m.buttonWide = 100;
    m.buttonHigh = 30;
    m.bTop = 12;
    m.bLeft = 40;
    m.alignVal = 1;
    m.mnx1 = 300;
    m.mny1 = 8;
    m.defText = u"Choose an option";
    m.look.points = 12;
    m.look.italic = true;
    m.look.underline = true;
    m.look.blue = 128;
    m.textArea.left = 10;
    m.textArea.top = 250;
    m.textArea.right = 390;
    m.textArea.bottom = 290;
    m.animation = 14;
    m.buttons = {{u"Start", u"lumo_02.ini", 0, u"", u"Opens the next menu\r\n\r\nTwo breaks"}};
    return m;
}

} // namespace lumora
