#pragma once

#include "platform/base/PortableMath.h"

#include <cmath>

namespace lt {

// A point or direction in world space. The game is 2D: z only orders drawing.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr Vec3 scaled(Vec3 s) const { return {x * s.x, y * s.y, z * s.z}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 normalized() const {
        float l = length();
        return l > 0 ? *this / l : Vec3{};
    }
    // Distance in the plane, z ignored.
    float planarDistance(Vec3 o) const { return planarLength(x - o.x, y - o.y); }

    static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

#ifdef __EMSCRIPTEN__
    // Copied field by field in the browser: a copy of the whole, which its compiler makes of
    // eight bytes and four, reads back the three floats just written one by one, and the
    // processor then waits for the stores to land before it can load across them.
    constexpr Vec3(const Vec3& o) : x(o.x), y(o.y), z(o.z) {}
    constexpr Vec3& operator=(const Vec3& o) {
        x = o.x;
        y = o.y;
        z = o.z;
        return *this;
    }
#endif
};

// Rotates v about the z axis by the given angle in degrees.
inline Vec3 rotateZ(Vec3 v, float degrees) {
    constexpr float degToRad = 3.14159265358979323846f / 180.0f;
    float c = cosine(degrees * degToRad), s = sine(degrees * degToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

} // namespace lt
