/*
 * Turns base64 text into bytes by collecting six bits per character and writing a byte out
 * whenever at least eight are waiting.
 */
#include "particles/base64.h"

namespace engine::particles {
namespace {

int sextet(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

std::optional<std::string> decodeBase64(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    unsigned bits = 0;
    int pending = 0;
    bool padded = false;
    for (char c : text) {
        if (isSpace(c))
            continue;
        if (c == '=') {
            padded = true;
            continue;
        }
        const int value = sextet(c);
        if (value < 0 || padded)
            return std::nullopt;
        // Bits already written shift off the top unread. For "TQ==", 19 and 16 make 1232 with 12
        // bits pending; shifted right by 4 that gives 77, 'M', and the 4 bits left over are
        // dropped.
        bits = (bits << 6) | static_cast<unsigned>(value);
        pending += 6;
        if (pending >= 8) {
            pending -= 8;
            bytes.push_back(static_cast<char>((bits >> pending) & 0xFF));
        }
    }
    return bytes;
}

}  // namespace engine::particles
