/*
 * Copies a JSON value with its strings and keys escaped, then dumps the copy, because the
 * library's dump throws by default on a string that is not UTF-8. Escaped walks arrays and objects
 * recursively, and EscapeInvalidUtf8 steps through each text using ValidSequence.
 */
#include "app/EscapedJson.h"

#include <cstdint>
#include <cstdio>

namespace {

// The length of the valid UTF-8 sequence at the start of text, or 0 when its first byte does not
// begin one (overlong forms, surrogates and values past U+10FFFF are not valid).
size_t ValidSequence(std::string_view text) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    // Reads the first byte unconditionally, so the text must not be empty; the caller's loop sees
    // to that.
    const uint8_t first = byte(0);
    if (first < 0x80) return 1;
    size_t length = 0;
    uint32_t lowest = 0;
    // C0 and C1 could only start overlong forms, and bytes above F4 would pass U+10FFFF. These and
    // stray continuation bytes leave the length at 0.
    if (first >= 0xC2 && first <= 0xDF)
        length = 2, lowest = 0x80;
    else if (first >= 0xE0 && first <= 0xEF)
        length = 3, lowest = 0x800;
    else if (first >= 0xF0 && first <= 0xF4)
        length = 4, lowest = 0x10000;
    if (length == 0 || text.size() < length) return 0;
    // Keeps the first byte's payload bits: five, four or three for lengths 2, 3 and 4. C3 A9 gives
    // 3, then (3 << 6) | 0x29 = 0xE9.
    uint32_t code = first & (0xFF >> (length + 1));
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // E0 80 80 decodes to 0, below the 0x800 a three-byte form needs, and ED A0 80 decodes to the
    // surrogate D800; both are refused.
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

nlohmann::json Escaped(const nlohmann::json& value) {
    if (value.is_string()) return EscapeInvalidUtf8(value.get_ref<const std::string&>());
    if (value.is_array()) {
        nlohmann::json copy = nlohmann::json::array();
        for (const auto& element : value)
            copy.push_back(Escaped(element));
        return copy;
    }
    if (value.is_object()) {
        nlohmann::json copy = nlohmann::json::object();
        for (const auto& [key, element] : value.items())
            copy[EscapeInvalidUtf8(key)] = Escaped(element);
        return copy;
    }
    // Numbers, booleans and null hold no text.
    return value;
}

} // namespace

std::string EscapeInvalidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const size_t length = ValidSequence(text);
        if (length > 0) {
            out.append(text.substr(0, length));
            text.remove_prefix(length);
            continue;
        }
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<uint8_t>(text[0]));
        out += hex;
        // Drops a single byte, so a valid character right after a bad one survives: C3 41 becomes
        // \xc3A.
        text.remove_prefix(1);
    }
    return out;
}

std::string DumpEscaped(const nlohmann::json& value) {
    return Escaped(value).dump();
}
