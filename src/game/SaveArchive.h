#pragma once

#include "platform/services/Preferences.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The whole save as one line of text, kept as a file or copied as it is:
//
//   LoneTurret:1:<CRC-32 of everything before it and the payload, 8 hex digits>:<payload>
//
// The payload is base64url of every stored value: their count, then per value the key's length
// and bytes, its kind (0 int, 1 float) and the value (an int zigzag-coded in 7-bit groups, a
// float as the 8 bytes of its double, little-endian). Reading checks all of it before anything
// is used: a text from elsewhere, from a newer game, or with any byte changed is refused whole.
class SaveArchive {
public:
    static constexpr std::string_view gameName = "LoneTurret";
    static constexpr int formatVersion = 1;

    enum class Refusal {
        Damaged, // ours, but a byte is wrong, missing or extra, or a value the game never stores
        Foreign, // not a save of this game at all
        Newer,   // ours, from a format this game does not know yet
    };

    struct Reading {
        std::vector<lt::Preferences::Entry> entries; // empty when refused
        std::optional<Refusal> refusal;
    };

    static std::string Write(const std::vector<lt::Preferences::Entry>& entries);
    // Spaces and line breaks around or inside the text are ignored: a pasted copy may carry them.
    static Reading Read(std::string_view text);
};
