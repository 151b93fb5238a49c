#include "core/menufilegatherer.h"
#include "core/menuwriter.h"

#include "support_menus.h"
#include "support_printing.h"

using namespace lumora;

namespace {

// Feeds `size` bytes that repeat `pattern` to a gatherer, `perAdd` at a time, as long as it wants
// them; returns how many it was given.
std::size_t Feed(MenuFileGatherer &gatherer, const std::string &pattern, std::size_t size, std::size_t perAdd)
{
    std::string block;
    while (block.size() < perAdd + pattern.size())
        block += pattern;
    std::size_t given = 0;
    while (given < size && gatherer.wantsMore()) {
        const std::size_t count = std::min(perAdd, size - given);
        gatherer.add(std::string_view(block).substr(given % pattern.size(), count));
        given += count;
    }
    return given;
}

} // namespace

TEST_CASE("what is gathered a byte at a time reads as the whole file")
{
    const Lines lines = EditorLines();
    const std::string files[] = {
        Fixture("editor.ini"),
        Fixture("wizard.ini"),
        Joined(Slice(lines, 0, 25) + ButtonRecords(21)),
        Joined(Slice(lines, 0, 25) + Lines{"Half", "half.exe"}, ""),
        // Every CR LF, lone CR and lone LF falls between two chunks.
        Joined(Replaced(lines, {{2, "a\r\rb\n\nc\r"}, {5, std::string(70000, 'y')}})),
        "",
    };
    for (const std::string &file : files) {
        CAPTURE(file.size());
        MenuFileGatherer gatherer;
        Feed(gatherer, file.empty() ? std::string("-") : file, file.size(), 1);
        ReadReport whole;
        ReadReport gathered;
        CHECK(Read(gatherer.bytes(), LineBreak::Cr, &gathered) == Read(file, LineBreak::Cr, &whole));
        CHECK(gathered.linesRead == whole.linesRead);
        CHECK(gathered.tooManyButtons == whole.tooManyButtons);
    }
}

TEST_CASE("a huge file costs a bounded amount of memory")
{
    const std::size_t megabyte = std::size_t(1) << 20;
    const std::size_t size = 100 * megabyte;
    const struct {
        const char *name;
        std::string pattern;
        int linesRead;
        std::size_t given; // bytes taken, at most
    } cases[] = {
        {"one line", "x", 1, size},
        {"one line with NULs", std::string("\0\xb6", 2), 1, size},
        {"empty lines", "\n", 26, megabyte},
        {"short lines", "A\r\n", 126, megabyte},
        {"long lines", std::string(100000, 'z') + "\r", 126, 13 * megabyte},
    };
    for (const auto &c : cases) {
        CAPTURE(c.name);
        MenuFileGatherer gatherer;
        const std::size_t given = Feed(gatherer, c.pattern, size, megabyte);
        CHECK(gatherer.bytes().size() <= std::size_t(MaxMenuLines) * (MaxLineLength + 2));
        ReadReport report;
        const MenuDefinition menu = Read(gatherer.bytes(), LineBreak::CrLf, &report);
        CHECK(report.linesRead == c.linesRead);
        CHECK(menu.header.size() <= MaxLineLength);
        // Past the lines the reader can use gathering stops; within one line it goes on to the line end.
        CHECK(given <= c.given);
        if (c.given == size)
            CHECK(given == size);
    }
}
