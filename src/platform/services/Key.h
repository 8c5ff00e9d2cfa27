#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lt {

// The keys the game reads. Letters are contiguous from A to Z, so a backend maps them by offset.
enum class Key : std::uint8_t {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Space,
    Escape,
    F11,
    Count
};

constexpr std::size_t keyCount = static_cast<std::size_t>(Key::Count);

// A key by its name as scripts and settings write it: "A".."Z", "Space", "Escape", "F11"
// (letters in either case); nothing for any other name.
std::optional<Key> keyNamed(std::string_view name);
// The name keyNamed reads back: "A".."Z", "Space", "Escape", "F11".
std::string keyName(Key key);

} // namespace lt
