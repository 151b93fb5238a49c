/*
 * Runs each row of the shared command-line table through the core's split and compares the whole
 * argument list, order included.
 */
#include "core/commandlinesplit.h"

#include "support_commandlines.h"
#include "support_printing.h"

using namespace lumora;

TEST_CASE("a command line splits into the arguments a Windows program reads")
{
    for (const testing::CommandLineCase &c : testing::CommandLineCases()) {
        INFO(std::string(c.name));
        CHECK(SplitWindowsCommandLine(c.line) == c.arguments);
    }
}
