/*
 * Decodes UTF-8 one code point at a time and tells East Asian scripts apart by code point range.
 * The decoder advances the caller's index, which must lie inside the text on entry.
 */
#include "platform/render/CodePoints.h"

#include <cstdint>

namespace lt {

namespace {

bool inRange(char32_t cp, char32_t lo, char32_t hi) {
    return cp >= lo && cp <= hi;
}

} // namespace

char32_t nextCodePoint(std::string_view text, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    uint8_t lead = byte(i);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 1;
    // A sequence cut off by the end of the text yields its lead byte alone, so the index never
    // passes the end.
    if (i + length > text.size()) length = 1;
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k)
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    i += length;
    return cp;
}

bool isHangul(char32_t cp) {
    return inRange(cp, 0x1100, 0x11FF) || inRange(cp, 0x3130, 0x318F) || inRange(cp, 0xAC00, 0xD7AF);
}

bool isKana(char32_t cp) {
    return inRange(cp, 0x3040, 0x30FF) || inRange(cp, 0x31F0, 0x31FF);
}

// Covers more than ideographs: CJK punctuation and the half-width and full-width forms count too,
// so half-width katakana is matched here and not by isKana.
bool isHan(char32_t cp) {
    return inRange(cp, 0x3000, 0x303F) || inRange(cp, 0x3400, 0x4DBF) || inRange(cp, 0x4E00, 0x9FFF) ||
           inRange(cp, 0xF900, 0xFAFF) || inRange(cp, 0xFF00, 0xFFEF);
}

} // namespace lt
