#pragma once

#include <cstdint>
#include <vector>

namespace lumora::demo {

constexpr int ToneSampleRate = 44100;

// The five sounds of the demo menu, mono 16-bit samples at ToneSampleRate.
std::vector<std::int16_t> StartChime();  // rising three-note bell, about 400 ms
std::vector<std::int16_t> OverTick();    // soft high tick, about 60 ms
std::vector<std::int16_t> ClickTone();   // short wooden click, about 90 ms
std::vector<std::int16_t> ChangeSweep(); // upward glide, about 250 ms
std::vector<std::int16_t> ExitChime();   // falling three-note bell, about 350 ms

} // namespace lumora::demo
