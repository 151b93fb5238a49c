#include "win32/animationschedule.h"
#include "win32/commandlinetail.h"
#include "win32/menupainter.h"
#include "win32/singleinstance.h"

#include "../core/support_printing.h"

using namespace lumora;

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
    CHECK(a.rfind(u"Local\\lumorun-", 0) == 0);
    CHECK(a.find(u'\\', 6) == std::u16string::npos); // only the namespace's own backslash
}

TEST_CASE("the text area's line breaks reach DrawTextW as CR LF")
{
    CHECK(TextForDrawing(u"one\rtwo") == L"one\r\ntwo");
    CHECK(TextForDrawing(u"one\r\ntwo\nthree") == L"one\r\ntwo\r\nthree");
    CHECK(TextForDrawing(u"a & b") == L"a & b");
}

TEST_CASE("the entry animation is paced by the clock and shows only each button's last due place")
{
    AnimationSchedule schedule;
    schedule.start({{0, 0, 100, 0}, {0, 1, 200, 0}, {1, 0, 110, 0}, {2, 0, 120, 0}, {50, 1, 210, 0}}, 2);
    CHECK(schedule.due(0) == std::vector<ButtonMove>{{0, 0, 100, 0}, {0, 1, 200, 0}});
    CHECK(schedule.nextFrameMs(0) == 16);
    CHECK(schedule.due(5) == std::vector<ButtonMove>{{2, 0, 120, 0}}); // step 1 is past, unseen
    CHECK(schedule.nextFrameMs(95) == 100);                            // never past the last step
    CHECK(schedule.isRunning());
    CHECK(schedule.due(100) == std::vector<ButtonMove>{{50, 1, 210, 0}});
    CHECK_FALSE(schedule.isRunning());

    schedule.start({{0, 0, 1, 1}, {9, 0, 2, 2}, {9, 1, 3, 3}});
    schedule.due(0);
    CHECK(schedule.rest() == std::vector<ButtonMove>{{9, 0, 2, 2}, {9, 1, 3, 3}});
    CHECK_FALSE(schedule.isRunning());
}
