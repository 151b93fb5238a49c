#pragma once

#include <string>

namespace lumora {

// The SHA-1 digest of `bytes` as 40 lower-case hexadecimal digits: a name for a lock that every
// player derives alike from the same text, not a safeguard of anything.
std::string Sha1Hex(const std::string &bytes);

} // namespace lumora
