/*
 * Interns sprite names: a mutex-guarded set holds each distinct text once, and a handle is the
 * address of its entry, so equal names compare by pointer. The set is never emptied, which keeps
 * handed-out pointers valid.
 */
#include "platform/render/SpriteName.h"

#include <functional>
#include <mutex>
#include <ostream>
#include <unordered_set>

namespace lt {

namespace {

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// Its elements never move, so a name's pointer holds while others join.
struct NameTable {
    std::mutex lock;
    std::unordered_set<std::string, TextHash, std::equal_to<>> names;
};

NameTable& table() {
    static NameTable names;
    return names;
}

} // namespace

SpriteName::SpriteName(std::string_view text) {
    // Empty text leaves the handle null, equal to a default-made name, and takes no lock.
    if (text.empty()) return;
    NameTable& names = table();
    const std::lock_guard<std::mutex> held(names.lock);
    auto found = names.names.find(text);
    if (found == names.names.end()) found = names.names.emplace(text).first;
    text_ = &*found;
}

const std::string& SpriteName::str() const {
    static const std::string none;
    return text_ ? *text_ : none;
}

std::ostream& operator<<(std::ostream& out, const SpriteName& name) {
    return out << name.str();
}

} // namespace lt
