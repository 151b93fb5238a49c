#include "tests/core/support_fixturemenus.h"

namespace lumora {

const std::u16string EditorHeader = u"Lumora Programmer Menu Definition File. Version: 4.0.0";
const std::u16string WizardHeader = u"Lumora Setup Wizard Menu Definition File. Version: 4.0.0";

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
    m.fontSize = 8.25;
    m.bold = true;
    m.msgR = 255;
    m.msgG = 255;
    m.ftx1 = 200;
    m.fty1 = 60;
    m.ftx2 = 620;
    m.fty2 = 400;
    m.animation = 9;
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
    m.fontSize = 12;
    m.italic = true;
    m.underline = true;
    m.msgB = 128;
    m.ftx1 = 10;
    m.fty1 = 250;
    m.ftx2 = 390;
    m.fty2 = 290;
    m.animation = 14;
    m.buttons = {{u"Start", u"lumo_02.ini", 0, u"", u"Opens the next menu\r\n\r\nTwo breaks"}};
    return m;
}

} // namespace lumora
