#pragma once

namespace lumora::test {

// How a random walk of a state machine runs: the seed of its chance and its number of steps. CI
// runs the fixed defaults; `core_tests --seed=N --steps=N` walks further or elsewhere.
struct WalkOptions {
    unsigned seed = 27;
    int steps = 10000;
};

void ReadWalkOptions(int argc, const char *const *argv);
const WalkOptions &Walk();

} // namespace lumora::test
