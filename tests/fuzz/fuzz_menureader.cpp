// Feeds arbitrary bytes to the menu reader, then checks that what it read survives writing and
// reading again unchanged, and that gathering the bytes as a front end does changes nothing.

#include "core/menufilegatherer.h"
#include "core/menureader.h"
#include "core/menuwriter.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace lumora;

namespace {

MenuDefinition ReadBytes(std::string_view bytes, LineBreak lineBreak, ReadReport &report)
{
    MenuDefinition menu;
    report = ReadMenuDefinition(bytes, menu, lineBreak);
    return menu;
}

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// The bytes handed over in uneven chunks, as reads of a file may come.
std::string Gathered(std::string_view input)
{
    MenuFileGatherer gatherer;
    std::size_t at = 0;
    for (std::size_t chunk = 1; at < input.size() && gatherer.wantsMore(); chunk = chunk * 3 % 17 + 1) {
        gatherer.add(input.substr(at, chunk));
        at += chunk;
    }
    return gatherer.bytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const LineBreak lineBreak = size % 2 ? LineBreak::Cr : LineBreak::CrLf;

    ReadReport report;
    const MenuDefinition first = ReadBytes(input, lineBreak, report);
    Require(first.buttons.size() <= std::size_t(MaxButtons));
    Require(report.linesRead <= MaxMenuLines);

    ReadReport gatheredReport;
    Require(ReadBytes(Gathered(input), lineBreak, gatheredReport) == first);
    Require(gatheredReport.linesRead == report.linesRead);
    Require(gatheredReport.tooManyButtons == report.tooManyButtons);

    const std::string composed = ComposeMenuDefinition(first, Writer::Programmer);
    const MenuDefinition second = ReadBytes(composed, LineBreak::CrLf, report);
    Require(!report.tooManyButtons);
    Require(second.buttons.size() == first.buttons.size());
    Require(IsAcceptedHeader(second.header));
    Require(ComposeMenuDefinition(second, Writer::Programmer) == composed);
    return 0;
}
