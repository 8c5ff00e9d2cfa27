#pragma once

#include <nlohmann/json.hpp>

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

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

// A whole number that fits an int. nlohmann's own conversion of a fraction or of a number past
// int's range is undefined, so files from outside are read through this.
inline int intOf(const nlohmann::json& value) {
    const bool fits = value.is_number_unsigned() ? value.get<uint64_t>() <= uint64_t{INT_MAX}
                      : value.is_number_integer()
                          ? value.get<int64_t>() >= INT_MIN && value.get<int64_t>() <= INT_MAX
                          : false;
    if (!fits) throw std::invalid_argument("expected a whole number that fits an int, got " + value.dump());
    return static_cast<int>(value.get<int64_t>());
}

inline std::vector<int> intsOf(const nlohmann::json& values) {
    if (!values.is_array()) throw std::invalid_argument("expected an array, got " + values.dump());
    std::vector<int> ints;
    for (const nlohmann::json& value : values)
        ints.push_back(intOf(value));
    return ints;
}

} // namespace lt
