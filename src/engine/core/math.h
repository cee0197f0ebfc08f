// Vectors, rotations and the few geometric shorthands that a flat game keeps needing.
// Angles are in degrees, counterclockwise, with y up.
#pragma once

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace strandix {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

inline constexpr Quaternion kNoRotation{1, 0, 0, 0};

struct Rect {
    Vector2 min{0};
    Vector2 max{0};

    static Rect Around(Vector2 centre, Vector2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vector2 Size() const { return max - min; }
    Vector2 Centre() const { return (min + max) / 2.0f; }
    Vector2 At(Vector2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline float Clamp01(float value) {
    return glm::clamp(value, 0.0f, 1.0f);
}

// The point at `t` on the Catmull-Rom stretch from `b` to `c`.
template <class Vector>
Vector CatmullRom(const Vector& a, const Vector& b, const Vector& c, const Vector& d, float t) {
    const Vector cubic = 3.0f * (b - c) + d - a;
    const Vector square = 2.0f * a - 5.0f * b + 4.0f * c - d;
    return b + 0.5f * t * (c - a + t * (square + t * cubic));
}

// The distance in x and y alone.
inline float Distance2D(Vector2 a, Vector2 b) {
    return glm::distance(a, b);
}

// The unit vector along `v`, or zero when `v` is too short to have a direction.
template <class Vector>
Vector DirectionOf(const Vector& v) {
    constexpr float kShortest = 1e-5f;
    const float length = glm::length(v);
    return length > kShortest ? v / length : Vector(0);
}

// `v` turned a quarter turn counterclockwise.
inline Vector2 Perpendicular(Vector2 v) {
    return {-v.y, v.x};
}

inline Vector2 DirectionAt(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// The angle of `v` from the x axis, -180 to 180.
inline float AngleOf(Vector2 v) {
    return glm::degrees(std::atan2(v.y, v.x));
}

// The unsigned angle between two vectors, 0 to 180; 0 when either has no length.
inline float AngleBetween(Vector2 a, Vector2 b) {
    if (a == Vector2(0) || b == Vector2(0)) return 0;
    return std::abs(AngleOf({glm::dot(a, b), glm::dot(Perpendicular(a), b)}));
}

// A turn about the view axis.
inline Quaternion RotationZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vector3(0, 0, 1));
}

// How far a rotation turns about the view axis, -180 to 180.
inline float AngleZ(const Quaternion& rotation) {
    return AngleOf(rotation * Vector3(1, 0, 0));
}

}  // namespace strandix
