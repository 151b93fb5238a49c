#pragma once

namespace lumora::test {

// How a random walk of a state machine runs: the seed of its chance and its number of steps. CI
// runs the fixed defaults; `core_tests --seed N --steps N` (or LUMORA_WALK_SEED and
// LUMORA_WALK_STEPS) walks elsewhere or further.
struct WalkOptions {
    unsigned seed = 27;
    int steps = 10000;
};

void ReadWalkOptions(int argc, const char *const *argv);
const WalkOptions &Walk();

} // namespace lumora::test
