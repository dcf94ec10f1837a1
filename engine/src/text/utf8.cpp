/*
 * Converts between UTF-8 bytes and code points. Decoding reads a lead byte, gathers the
 * continuation bytes it announces and checks the result, putting one replacement character in
 * place of a sequence that fails. Each step uses up at least one byte, so decoding ends on any
 * input.
 */
#include "text/utf8.h"

#include <cstdint>

namespace engine::text {
namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length a lead byte announces and the bits it carries; 0 for a byte that cannot start a sequence.
int sequenceLength(unsigned char lead, char32_t& bits) {
    if (lead < 0x80) {
        bits = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        bits = lead & 0x1F;
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        bits = lead & 0x0F;
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        bits = lead & 0x07;
        return 4;
    }
    return 0;
}

bool isWellFormed(char32_t codepoint, int length) {
    // Indexed by sequence length: the smallest value that needs that many bytes. The bytes C0 80
    // give 0 with length 2, which is below 0x80 and so refused.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codepoint < kSmallest[length])
        return false;  // overlong
    if (codepoint >= 0xD800 && codepoint <= 0xDFFF)
        return false;
    return codepoint <= 0x10FFFF;
}

}  // namespace

std::u32string decodeUtf8(std::string_view utf8) {
    std::u32string text;
    // One code point comes from at least one byte, so this room is enough.
    text.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t codepoint = 0;
        const int length = sequenceLength(static_cast<unsigned char>(utf8[i]), codepoint);
        int taken = 1;
        // Stops at the first byte that does not continue the sequence and leaves it for the next
        // round: E2 82 41 gives one U+FFFD and then "A".
        while (length > 1 && taken < length && i + static_cast<std::size_t>(taken) < utf8.size() &&
               isContinuation(static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(taken)]))) {
            // Each continuation byte adds six low bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            codepoint = (codepoint << 6) |
                        (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(taken)]) & 0x3F);
            ++taken;
        }
        // A byte that cannot start a sequence has length 0, so it fails here before kSmallest is
        // consulted.
        const bool complete = length > 0 && taken == length;
        text.push_back(complete && isWellFormed(codepoint, length) ? codepoint : kReplacementCharacter);
        i += static_cast<std::size_t>(taken);
    }
    return text;
}

void appendUtf8(std::string& out, char32_t codepoint) {
    const auto put = [&out](std::uint32_t byte) { out.push_back(static_cast<char>(byte)); };
    const auto c = static_cast<std::uint32_t>(codepoint);
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t codepoint : text)
        appendUtf8(out, codepoint);
    return out;
}

}  // namespace engine::text
