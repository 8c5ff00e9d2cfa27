#include "game/TextId.h"

#include <array>
#include <string>
#include <unordered_map>

namespace {

constexpr std::array<std::string_view, kTextIdCount> kNames = {
#define LT_TEXT_ID_NAME(name) #name,
    LT_TEXT_ID_LIST(LT_TEXT_ID_NAME)
#undef LT_TEXT_ID_NAME
};

// The translation table has 614 rows: the game's first 583, then those of the save's export and
// import, of keeping it in a browser, of a browser's save dialogs, of a save that cannot be
// opened or written and of the test-ad screen. A change here means the shipped table no longer
// matches.
static_assert(kTextIdCount == 614);

char ToUpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string ToUpperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = ToUpperAscii(c);
    return upper;
}

// Names from content data arrive in any case, so lookups go through upper-case keys.
const std::unordered_map<std::string, TextId>& IdsByUpperName() {
    static const std::unordered_map<std::string, TextId> ids = [] {
        std::unordered_map<std::string, TextId> byName;
        for (int value = 0; value < kTextIdCount; ++value)
            byName.emplace(std::string(kNames[value]), static_cast<TextId>(value));
        return byName;
    }();
    return ids;
}

} // namespace

std::string_view TextIdName(TextId id) {
    const int value = static_cast<int>(id);
    if (value < 0 || value >= kTextIdCount) return {};
    return kNames[value];
}

std::optional<TextId> FindTextId(std::string_view name) {
    const auto& ids = IdsByUpperName();
    const auto found = ids.find(ToUpperAscii(name));
    if (found == ids.end()) return std::nullopt;
    return found->second;
}
