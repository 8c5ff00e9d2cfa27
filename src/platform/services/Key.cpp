/*
 * Converts between keys and their names, letters by their offset from Key::A and the other keys
 * one by one. Both functions must change together when a key is added.
 */
#include "platform/services/Key.h"

#include "platform/services/AsciiCase.h"

namespace lt {

std::optional<Key> keyNamed(std::string_view name) {
    if (name.size() == 1) {
        // For "d" the offset is 3, which lands on Key::D.
        const char letter = asciiLower(name[0]);
        if (letter >= 'a' && letter <= 'z')
            return static_cast<Key>(static_cast<int>(Key::A) + (letter - 'a'));
        return std::nullopt;
    }
    if (equalsIgnoringAsciiCase(name, "Space")) return Key::Space;
    if (equalsIgnoringAsciiCase(name, "Escape")) return Key::Escape;
    if (equalsIgnoringAsciiCase(name, "F11")) return Key::F11;
    return std::nullopt;
}

std::string keyName(Key key) {
    switch (key) {
    case Key::Space:
        return "Space";
    case Key::Escape:
        return "Escape";
    case Key::F11:
        return "F11";
    default:
        // Everything without its own case is taken for a letter, so a key added after Z needs one
        // above.
        return std::string(1, static_cast<char>('A' + (static_cast<int>(key) - static_cast<int>(Key::A))));
    }
}

} // namespace lt
