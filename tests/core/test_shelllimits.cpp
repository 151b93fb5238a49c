/*
 * Checks the length limits on a command given to the shell, and that the not-found message cuts an
 * overlong file name at the same limit.
 */
#include "core/playermessages.h"
#include "core/shelllimits.h"

#include "support_printing.h"

using namespace lumora;

namespace {

std::u16string Path(std::size_t length)
{
    // The length includes the three characters of the drive prefix, so Path(259) is the prefix and
    // 256 letters. A length below 3 would wrap round, as the type is unsigned.
    return u"D:\\" + std::u16string(length - 3, u'a');
}

} // namespace

TEST_CASE("the shell is handed only what it can take")
{
    const struct {
        const char *name;
        std::u16string file;
        std::size_t parameters;
        std::u16string directory;
        bool takes;
    } cases[] = {
        {"a file of 259 characters", Path(259), 0, u"D:\\", true},
        {"a file of 260", Path(260), 0, u"D:\\", false},
        {"a file of 1,000", Path(1000), 0, u"D:\\", false},
        {"an address of 260", u"http://example.com/" + std::u16string(241, u'u'), 0, u"http://example.com/",
         false},
        {"a directory of 260", u"notepad.exe", 0, Path(260), false},
        {"a command line of 32,767 with its quotes, space and null", Path(259), 32767 - 4 - 259, u"D:\\",
         true},
        {"one character more", Path(259), 32767 - 3 - 259, u"D:\\", false},
        {"parameters of 2,000", u"D:\\setup.exe", 2000, u"D:\\", true},
        {"no parameters and no directory", u"notepad.exe", 0, u"", true},
    };
    // The command line counts two quotes, a space and the null besides its text: 259 + 32,504 + 4
    // is 32,767 and passes, one parameter character more fails.
    for (const auto &c : cases) {
        INFO(std::string(c.name));
        CHECK(ShellCanTake(c.file, std::u16string(c.parameters, u'p'), c.directory) == c.takes);
    }
}

TEST_CASE("the not-found message shows a command the shell cannot take cut where the shell stops")
{
    CHECK(FileNotFoundMessage(Path(259)).text == u"Lumora cannot find the specified file:\r\n" + Path(259));
    // The dots come on top of the 259 characters kept.
    CHECK(FileNotFoundMessage(Path(2000)).text ==
          u"Lumora cannot find the specified file:\r\n" + Path(259) + u"...");
    CHECK(FileNotFoundMessage(Path(2000)).icon == MessageIcon::Stop);
}
