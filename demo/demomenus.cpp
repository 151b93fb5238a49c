/*
 * Builds the three menus of the demo disc as MenuDefinition values in memory; nothing is written
 * here. FromSheet fills in places and sizes from a sheet, the same one the background is painted
 * to, and each menu then adds its texts, colour, animation and buttons. Texts are put together as
 * Qt strings and pass through ToCore on the way in. Menus, pictures and programs are named by file
 * name, so a name here has to match the one the medium is written with.
 */
#include "demo/demomenus.h"

#include "demo/sheet.h"
#include "view/coreconvert.h"

#include <QStringList>

namespace lumora::demo {

namespace {

// Texts in memory carry CR LF; the writer turns each break into the file's pilcrow.
QString Lines(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

MenuButton Button(const QString &caption, const QString &command, const QString &description,
                  int exitFlag = 0, const QString &argument = {})
{
    // The fields are filled by position. The exit flag and the argument stand before the
    // description here but after it in the parameters, so that a plain button can leave them out.
    return {ToCore(caption), ToCore(command), exitFlag, ToCore(argument), ToCore(description)};
}

MenuDefinition FromSheet(const Sheet &sheet)
{
    MenuDefinition menu;
    menu.displayPos = 0;
    menu.buttonGap = sheet.gap;
    menu.buttonWide = sheet.button.width();
    menu.buttonHigh = sheet.button.height();
    menu.bTop = sheet.firstButton.y();
    menu.bLeft = sheet.firstButton.x();
    menu.alignVal = 0;
    menu.mnx1 = sheet.minExit.x();
    menu.mny1 = sheet.minExit.y();
    menu.textArea.left = sheet.textArea.left();
    menu.textArea.top = sheet.textArea.top();
    // QRect counts its right and bottom edges inclusively: an area that starts at 300 and is 200
    // wide gives 499, not 500.
    menu.textArea.right = sheet.textArea.right();
    menu.textArea.bottom = sheet.textArea.bottom();
    menu.look.points = 11;
    return menu;
}

} // namespace

MenuDefinition MainMenu()
{
    MenuDefinition menu = FromSheet(MainSheet());
    menu.caption = u"Lumora Demo";
    menu.bitmap = u"back.bmp";
    // The empty string in the list makes an empty line: two CR LF pairs stand between the
    // paragraphs.
    menu.defText = ToCore(Lines({QStringLiteral("Welcome to the Lumora demo disc."), QString(),
                                 QStringLiteral("Rest the pointer on a button to read what it does, "
                                                "then click it to try it out.")}));
    menu.look.red = 236;
    menu.look.green = 243;
    menu.look.blue = 248;
    menu.animation = 1; // glide in from the top, top down
    // The prefixes of the commands follow the layout of the disc: docs lies at its root and is
    // named with a leading backslash, tools lies in the player's folder and is named with a
    // percent sign. Moving either folder means changing its commands too. The exit button has an
    // empty command, and only the button that also closes the menu sets the exit flag.
    menu.buttons = {
        Button(QStringLiteral("&Read me"), QStringLiteral("\\docs\\readme.txt"),
               Lines({QStringLiteral("Opens the read-me file of this disc"),
                      QStringLiteral("in your text editor.")})),
        Button(QStringLiteral("Browse the &documents"), QStringLiteral("\\docs"),
               Lines({QStringLiteral("Shows the documents folder of this disc"),
                      QStringLiteral("in your file manager.")})),
        Button(QStringLiteral("Visit the &web site"), QStringLiteral("https://example.org/"),
               Lines({QStringLiteral("Opens our web site"), QStringLiteral("in your browser.")})),
        Button(QStringLiteral("Run a &program"), QStringLiteral("%tools\\hello.sh"),
               Lines({QStringLiteral("Starts a small program from this disc"),
                      QStringLiteral("and tells it the drive letter.")}),
               0, QStringLiteral("--from %CD%")),
        Button(QStringLiteral("&More to see..."), QStringLiteral("lumo_02.ini"),
               Lines({QStringLiteral("Opens a second menu"),
                      QStringLiteral("with its own picture and animation.")})),
        Button(QStringLiteral("Read me and &close"), QStringLiteral("\\docs\\readme.txt"),
               Lines({QStringLiteral("Opens the read-me file"), QStringLiteral("and closes this menu.")}), 1),
        Button(QStringLiteral("E&xit"), QString(), QStringLiteral("Closes this menu.")),
    };
    return menu;
}

MenuDefinition SubMenu()
{
    MenuDefinition menu = FromSheet(SubSheet());
    menu.caption = u"Lumora Demo - More to see";
    menu.bitmap = u"sub.bmp";
    menu.defText = ToCore(Lines({QStringLiteral("A sub-menu takes the place of the first menu."), QString(),
                                 QStringLiteral("It brings its own background, size and animation.")}));
    menu.look.red = 255;
    menu.look.green = 243;
    menu.look.blue = 228;
    menu.animation = 6; // spill out, top down
    // The way back names lumorun.ini, the file MainMenu is saved as; renaming that file breaks
    // this button and the one in ShellScriptMenu.
    menu.buttons = {
        Button(QStringLiteral("&Back to the main menu"), QStringLiteral("lumorun.ini"),
               QStringLiteral("Returns to the first menu.")),
        Button(QStringLiteral("Browse the &documents"), QStringLiteral("\\docs"),
               Lines({QStringLiteral("Shows the documents folder of this disc"),
                      QStringLiteral("in your file manager.")})),
        Button(QStringLiteral("Web site and &close"), QStringLiteral("https://example.org/"),
               Lines({QStringLiteral("Opens our web site"), QStringLiteral("and closes this menu.")}), 1),
        Button(QStringLiteral("E&xit"), QString(), QStringLiteral("Closes this menu.")),
    };
    return menu;
}

MenuDefinition ShellScriptMenu()
{
    // Starts from the whole sub-menu, so its layout, text colour and animation carry over: a
    // change to those in SubMenu changes this menu as well.
    MenuDefinition menu = SubMenu();
    menu.caption = u"Lumora Demo - A program for Linux";
    menu.bitmap = u"nofile.bmp";
    menu.defText = ToCore(Lines({QStringLiteral("The program of this disc is a Linux shell script, "
                                                "and this computer has nothing that runs it."),
                                 QString(),
                                 QStringLiteral("A menu named after a file type (this one is SH.INI) "
                                                "takes over when no program opens a file of that type.")}));
    // The assignment replaces the sub-menu's four buttons with these two; nothing is appended.
    menu.buttons = {
        Button(QStringLiteral("&Back to the main menu"), QStringLiteral("lumorun.ini"),
               QStringLiteral("Returns to the first menu.")),
        Button(QStringLiteral("E&xit"), QString(), QStringLiteral("Closes this menu.")),
    };
    return menu;
}

} // namespace lumora::demo
