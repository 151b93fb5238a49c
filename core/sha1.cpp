/*
 * Computes a SHA-1 digest in memory and returns it as hex text. Sha1Hex pads a copy of the input
 * to whole 64-byte blocks, then Compress folds them in order into five state words, each block
 * starting from the state the previous one left.
 */
#include "core/sha1.h"

#include <array>
#include <cstdint>

namespace lumora {

namespace {

std::uint32_t RotateLeft(std::uint32_t value, int bits)
{
    // `bits` must stay within 1 to 31, since shifting a 32-bit value by 32 is undefined; the
    // callers pass 1, 5 and 30.
    return value << bits | value >> (32 - bits);
}

void Compress(std::array<std::uint32_t, 5> &state, const unsigned char *block)
{
    std::uint32_t w[80];
    for (int i = 0; i < 16; ++i)
        w[i] = std::uint32_t(block[4 * i]) << 24 | std::uint32_t(block[4 * i + 1]) << 16 |
               std::uint32_t(block[4 * i + 2]) << 8 | block[4 * i + 3];
    for (int i = 16; i < 80; ++i)
        w[i] = RotateLeft(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
    for (int i = 0; i < 80; ++i) {
        std::uint32_t f, k;
        if (i < 20) {
            f = (b & c) | (~b & d);
            k = 0x5A827999;
        } else if (i < 40) {
            f = b ^ c ^ d;
            k = 0x6ED9EBA1;
        } else if (i < 60) {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDC;
        } else {
            f = b ^ c ^ d;
            k = 0xCA62C1D6;
        }
        const std::uint32_t next = RotateLeft(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = RotateLeft(b, 30);
        b = a;
        a = next;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
}

} // namespace

std::string Sha1Hex(const std::string &bytes)
{
    std::array<std::uint32_t, 5> state = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    std::string message = bytes;
    // Taken before the padding, because the length field counts only the input's own bits.
    const std::uint64_t bits = std::uint64_t(bytes.size()) * 8;
    message += char(0x80);
    // Stops 8 bytes short of a block's end to leave room for the length: 3 input bytes get 52
    // zeros and fill one block, 56 bytes need a second.
    while (message.size() % 64 != 56)
        message += '\0';
    for (int i = 7; i >= 0; --i)
        message += char((bits >> (8 * i)) & 0xFF);
    for (std::size_t at = 0; at < message.size(); at += 64)
        Compress(state, reinterpret_cast<const unsigned char *>(message.data() + at));
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (const std::uint32_t word : state) {
        for (int shift = 28; shift >= 0; shift -= 4)
            hex += digits[(word >> shift) & 0xF];
    }
    return hex;
}

} // namespace lumora
