/*
 * Checks two string functions against fixed input: the one that cuts the program's name off a
 * command line, through a table of lines, and the one that names an instance, by comparing the
 * names it gives.
 */
#include "win32/commandlinetail.h"
#include "win32/menupainter.h"
#include "win32/singleinstance.h"

#include "../core/support_printing.h"

using namespace lumora;
using namespace lumora::win32;

TEST_CASE("the command line's tail is what follows the program's name, as typed")
{
    const struct {
        std::u16string line;
        std::u16string tail;
    } cases[] = {
        {u"lumorun.exe", u""},
        {u"\"D:\\my menu\\lumorun.exe\" lumo_02.ini", u"lumo_02.ini"},
        {u"D:\\menu\\lumorun.exe   E:\\menus\\lumo_02.ini ", u"E:\\menus\\lumo_02.ini "},
        {u"lumorun.exe \"quoted name.ini\"", u"\"quoted name.ini\""},
        {u"  lumorun.exe\tE:lumo.ini", u"E:lumo.ini"},
        {u"\"D:\\a\"b\\lumorun.exe x", u"x"},
    };
    for (const auto &c : cases) {
        // Puts the line into the failure report, since all rows share one check.
        CAPTURE(c.line);
        CHECK(CommandLineTail(c.line) == c.tail);
    }
}

TEST_CASE("one instance per program directory, letter case ignored")
{
    const std::u16string a = InstanceName(u"lumorun", u"D:\\Menu");
    CHECK(a == InstanceName(u"lumorun", u"d:\\menu"));
    CHECK(a != InstanceName(u"lumorun", u"D:\\menu2"));
    CHECK(a != InstanceName(u"lumopad", u"D:\\Menu"));
    // Searching backwards from position 0 can only match at the very start.
    CHECK(a.rfind(u"Local\\lumorun-", 0) == 0);
    CHECK(a.find(u'\\', 6) == std::u16string::npos); // only the namespace's own backslash
}
