#pragma once

#include <string_view>

// The entity tags the battle's contacts test.
namespace Tags {
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view Tower = "Tower";
inline constexpr std::string_view OutMap = "OutMap";
} // namespace Tags
