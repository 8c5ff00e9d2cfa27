#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace lt {

// A sprite's name, its text kept once for the whole program in a table of the names in use.
// Copying one copies a pointer, so a crowd cloned from templates, or a pose changed every few
// frames, copies no text. A name enters the table when first made, as content and scenes are
// built, and stays until the program ends; making one may take place on any thread.
class SpriteName {
public:
    SpriteName() = default;
    SpriteName(std::string_view text);
    SpriteName(const char* text) : SpriteName(std::string_view(text)) {}
    SpriteName(const std::string& text) : SpriteName(std::string_view(text)) {}

    const std::string& str() const;
    bool empty() const { return text_ == nullptr; }
    friend bool operator==(const SpriteName& a, const SpriteName& b) { return a.text_ == b.text_; }
    friend std::ostream& operator<<(std::ostream& out, const SpriteName& name);
    // Hashes the handle, not the text: equal names share one handle.
    struct Hash {
        size_t operator()(const SpriteName& name) const { return std::hash<const void*>{}(name.text_); }
    };

private:
    const std::string* text_ = nullptr; // null for no sprite
};

} // namespace lt
