#pragma once

// A configured range, the turret's and a ranged enemy's alike, in world units.
inline constexpr float rangeUnit = 1.35f / 25.0f;
