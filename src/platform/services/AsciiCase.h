#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lt {

// ASCII-only case folding: identifiers and language names are ASCII, and bytes of UTF-8
// sequences (all >= 0x80) pass through untouched.
constexpr char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char asciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    return true;
}

// Hash and equality for unordered containers keyed without regard to ASCII case. Both are
// transparent, so a lookup by string_view folds on the fly and allocates nothing. The hash is
// the 32-bit FNV-1a on every platform, so a 32-bit build (the web's) hashes as a 64-bit one does.
struct AsciiCaseHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        std::uint32_t hash = 2166136261u;
        for (char c : text) {
            hash ^= static_cast<unsigned char>(asciiLower(c));
            hash *= 16777619u;
        }
        return hash;
    }
};

struct AsciiCaseEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return equalsIgnoringAsciiCase(a, b); }
};

} // namespace lt
