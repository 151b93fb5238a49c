/*
 * Builds WAV headers in memory and checks which ones are accepted for playing, the reason for a
 * refusal and the computed duration. A Wave describes the sound, Header turns it into bytes up to
 * the start of the samples, and CheckWaveHeader gets those bytes with a separate file size. No
 * samples are ever made, so even a 2 GB file can be tested with a few bytes.
 */
#include "core/windowswave.h"

#include <doctest/doctest.h>

#include <cstdint>
#include <string>

using namespace lumora;

namespace {

void Put32(std::string &out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out += char((v >> (8 * i)) & 0xFF);
}

void Put16(std::string &out, std::uint32_t v)
{
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}

// The defaults describe a playable sound, one second of 16-bit mono PCM. Cases fill the fields by
// position, so their order must not change.
struct Wave {
    int tag = 1;
    int channels = 1;
    int rate = 44100;
    int bits = 16;
    std::uint32_t dataBytes = 44100 * 2; // one second
    bool listFirst = false;
    // Added to the correct block size to make a header that contradicts itself: 2 turns the 2
    // bytes of 16-bit mono into 4.
    int blockAlignDelta = 0;
};

std::string Header(const Wave &w)
{
    std::string h = "RIFF";
    // The RIFF size stays 0 even in the sounds expected to play, so the check must not depend on
    // it.
    Put32(h, 0);
    h += "WAVE";
    if (w.listFirst) {
        h += "LIST";
        // The size field says 5, but six bytes follow. A reader that skips only five would look
        // for the format chunk one byte early.
        Put32(h, 5); // odd: padded to 6
        h += "INFO!";
        h += '\0';
    }
    // Whole-number division: 2 channels of 32 bits give 8 bytes, while one channel of 4 bits gives
    // 0.
    const int blockAlign = w.channels * w.bits / 8 + w.blockAlignDelta;
    h += "fmt ";
    Put32(h, 16);
    Put16(h, std::uint32_t(w.tag));
    Put16(h, std::uint32_t(w.channels));
    Put32(h, std::uint32_t(w.rate));
    Put32(h, std::uint32_t(w.rate * blockAlign));
    Put16(h, std::uint32_t(blockAlign));
    Put16(h, std::uint32_t(w.bits));
    h += "data";
    Put32(h, w.dataBytes);
    return h;
}

} // namespace

TEST_CASE("only short sounds of real formats are played")
{
    const auto fits = [](const std::string &h, std::uint32_t data) { return std::uint64_t(h.size()) + data; };
    const struct {
        const char *name;
        Wave wave;
        long long extraFileBytes; // beyond what the header claims; negative: the file is cut short
        bool playable;
    } cases[] = {
        {"16-bit mono at 44.1 kHz", Wave{}, 0, true},
        {"a LIST chunk before the format", Wave{1, 1, 44100, 16, 88200, true}, 0, true},
        {"8-bit stereo at 8 kHz", Wave{1, 2, 8000, 8, 16000}, 0, true},
        {"float samples", Wave{3, 2, 48000, 32, 48000 * 8}, 0, true},
        {"1 Hz", Wave{1, 1, 1, 8, 100}, 0, false},
        {"a rate above 192 kHz", Wave{1, 1, 384000, 16, 1000}, 0, false},
        {"12-bit samples", Wave{1, 1, 44100, 12, 1000}, 0, false},
        {"a compressed format", Wave{2, 1, 44100, 16, 1000}, 0, false},
        {"no channels", Wave{1, 0, 44100, 16, 1000}, 0, false},
        {"a block size that does not fit", Wave{1, 1, 44100, 16, 1000, false, 2}, 0, false},
        {"40 seconds", Wave{1, 1, 8000, 8, 8000 * 40}, 0, false},
        {"data beyond the end of the file", Wave{}, -10, false},
    };
    for (const auto &c : cases) {
        CAPTURE(c.name);
        const std::string head = Header(c.wave);
        // Added as signed numbers, so that a negative extra shortens the file: 44 header bytes +
        // 88,200 - 10 gives 88,234, ten less than the data chunk claims.
        const std::uint64_t size =
            std::uint64_t((long long)(fits(head, c.wave.dataBytes)) + c.extraFileBytes);
        CHECK(CheckWaveHeader(head, size).playable == c.playable);
    }
}

TEST_CASE("files that are no sound at all are refused by size and header alone")
{
    const std::string head = Header(Wave{});
    CHECK_FALSE(CheckWaveHeader(head, 2ull * 1024 * 1024 * 1024).playable); // a 2 GB over.wav
    CHECK_FALSE(CheckWaveHeader(std::string(4096, '\0'), 4096).playable);
    CHECK_FALSE(CheckWaveHeader("RIFF", 4).playable);
    // Thirty bytes end inside the format chunk: its body starts at 20 and only 10 of its 16 bytes
    // are there.
    CHECK_FALSE(CheckWaveHeader(head.substr(0, 30), 30).playable); // the format chunk cut off
    std::string huge = head.substr(0, 12) + "JUNK";
    // The chunk's body starts at 20, and 20 + 0xFFFFFFF0 would wrap round to 4 in 32 bits, back
    // into the header.
    Put32(huge, 0xFFFFFFF0u); // a chunk size that runs past everything
    CHECK_FALSE(CheckWaveHeader(huge, 1000).playable);
    const WaveFacts facts = CheckWaveHeader(head, head.size() + 88200);
    CHECK(facts.durationMs == 1000);
}

TEST_CASE("a refused sound says why: its size, its format or its length")
{
    const Wave second{};
    const std::string head = Header(second);
    CHECK(CheckWaveHeader(head, 2ull * 1024 * 1024 * 1024).refusal == WaveRefusal::Size);
    // The file size matches the header here, so the format is the only thing to refuse.
    const Wave adpcm{2, 1, 22050, 4, 22050};
    CHECK(CheckWaveHeader(Header(adpcm), Header(adpcm).size() + 22050).refusal == WaveRefusal::Format);
    const Wave long8bit{1, 1, 8000, 8, 8000 * 40};
    // 320,000 bytes at 8,000 a second last 40 seconds. The duration is filled in although the
    // sound is refused.
    const WaveFacts tooLong = CheckWaveHeader(Header(long8bit), Header(long8bit).size() + 8000 * 40);
    CHECK(tooLong.refusal == WaveRefusal::Length);
    CHECK(tooLong.durationMs == 40000);
    CHECK(CheckWaveHeader(head, head.size() + 88200).refusal == WaveRefusal::None);
}
