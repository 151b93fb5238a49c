#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace lumora::demo {

// Writes mono 16-bit PCM samples as a RIFF/WAVE file, the form every sound API reads.
bool WriteWav(const QString &path, const std::vector<std::int16_t> &samples, int sampleRate);

} // namespace lumora::demo
