#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace lt {

// Parses JSON text; anything that is not valid JSON reads as a discarded value. nlohmann's parser
// throws even when asked not to for a number too large for a double (1e400): that is invalid
// here too.
inline nlohmann::json parseJsonOrDiscarded(std::string_view text) {
    try {
        return nlohmann::json::parse(text, nullptr, false);
    } catch (const nlohmann::json::exception&) {
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
}

} // namespace lt
