#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest/doctest.h>

#include "support_walkoptions.h"

// doctest's runner, with the random walks' own options (--seed N, --steps N) read beside doctest's.
int main(int argc, char **argv)
{
    lumora::test::ReadWalkOptions(argc, argv);
    doctest::Context context(argc, argv);
    return context.run();
}
