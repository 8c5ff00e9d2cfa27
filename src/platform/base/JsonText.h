#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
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

// A whole number that the type holds. nlohmann's own conversion of a fraction or of a number
// past the type's range is undefined, so files from outside are read through this.
template <typename Int> Int wholeNumberOf(const nlohmann::json& value) {
    using Limits = std::numeric_limits<Int>;
    const auto top = static_cast<uint64_t>(Limits::max());
    const bool fits =
        value.is_number_unsigned() ? value.get<uint64_t>() <= top
        : value.is_number_integer()
            ? value.get<int64_t>() >= static_cast<int64_t>(Limits::min()) &&
                  (value.get<int64_t>() < 0 || static_cast<uint64_t>(value.get<int64_t>()) <= top)
            : false;
    if (!fits) throw std::invalid_argument("expected a whole number in range, got " + value.dump());
    return value.is_number_unsigned() ? static_cast<Int>(value.get<uint64_t>())
                                      : static_cast<Int>(value.get<int64_t>());
}

inline int intOf(const nlohmann::json& value) {
    return wholeNumberOf<int>(value);
}

inline std::vector<int> intsOf(const nlohmann::json& values) {
    if (!values.is_array()) throw std::invalid_argument("expected an array, got " + values.dump());
    std::vector<int> ints;
    for (const nlohmann::json& value : values)
        ints.push_back(intOf(value));
    return ints;
}

} // namespace lt
