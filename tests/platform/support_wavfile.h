#pragma once

#include <QString>

// Writes a PCM WAV file holding a sine tone: 8-bit (unsigned) or 16-bit samples, mono or stereo.
bool WriteToneWav(const QString &path, int sampleRate, int bits, int channels, int durationMs,
                  double frequency = 440.0, double amplitude = 0.5);
