/*
 * Turns a byte string into printable ASCII for failure messages.
 */
#include "support_printing.h"

#include <cstdio>

namespace lumora {

std::string Escaped(const std::string &bytes)
{
    std::string out;
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else {
            // Four characters, such as \x0A, and the terminating null.
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02X", c);
            out += code;
        }
    }
    return out;
}

} // namespace lumora
