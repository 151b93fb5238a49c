/*
 * Checks Sha1Hex against known digests, from empty input to a million bytes.
 */
#include "core/sha1.h"

#include "support_printing.h"

using namespace lumora;

TEST_CASE("the digest of the standard's examples")
{
    CHECK(Sha1Hex("") == "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    CHECK(Sha1Hex("abc") == "a9993e364706816aba3e25717850c26c9cd0d89d");
    // These 56 bytes leave no room for padding and length in one 64-byte block.
    CHECK(Sha1Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq") ==
          "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    CHECK(Sha1Hex(std::string(1000000, 'a')) == "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}
