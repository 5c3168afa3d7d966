#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <limits>

// Metres; x right, y up, z forward (left-handed). Every angle is in degrees.
namespace engine {

using Vec2 = glm::vec2;  ///< Vectors start at zero, rotations and matrices at identity.
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;  ///< Scene files write one as Euler angles.
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265358979f;
inline constexpr float infinity = std::numeric_limits<float>::infinity();
inline const Vec3 worldRight{1, 0, 0};
inline const Vec3 worldUp{0, 1, 0};
inline const Vec3 worldForward{0, 0, 1};

/// Channels from 0 to 1, as a painter sees them (sRGB). Scene files write `[r, g, b, a]` or `"#rrggbbaa"`;
/// alpha may be left out of both.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 vec() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
};

/// `x` and `y` are the bottom-left corner. Scene files write `[x, y, width, height]`.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};  ///< Of length 1.

    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{infinity};
    Vec3 max{-infinity};

    bool empty() const { return min.x > max.x; }
    Vec3 centre() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    void include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    /// The box around this one once it has been moved by `matrix`.
    Bounds transformed(const Mat4& matrix) const;
};

/// `low` wins when the limits cross.
inline float clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
inline float clamp01(float value) {
    return clamp(value, 0, 1);
}
/// Halves go to the even neighbour. What does not fit an int is clamped, and NaN gives 0.
int roundToInt(double value);
/// Wraps into [0, length).
float repeat(float value, float length);
bool approximately(float a, float b);
bool isFinite(Vec3 v);
bool isFinite(Quat q);

// Blends clamp `t` to [0, 1].
float lerp(float from, float to, float t);
Vec2 lerp(Vec2 from, Vec2 to, float t);
Vec3 lerp(Vec3 from, Vec3 to, float t);
Color lerp(Color from, Color to, float t);
Quat lerp(Quat from, Quat to, float t);  ///< Normalised, the short way round.
Quat slerp(Quat from, Quat to, float t);
float lerpAngle(float from, float to, float t);
float inverseLerp(float from, float to, float value);

float moveTowards(float from, float to, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
Quat rotateTowards(Quat from, Quat to, float maxDegrees);
/// The short way from one heading to another, in (-180, 180].
float deltaAngle(float from, float to);

/// One step of a critically damped spring that arrives in about `smoothTime` seconds and never overshoots.
float smoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime, float maxSpeed = infinity);
Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed = infinity);

/// Zero for a vector too short to have a direction.
Vec2 normalized(Vec2 v);
Vec3 normalized(Vec3 v);
Vec3 projectOnPlane(Vec3 v, Vec3 normal);
float angleBetween(Vec3 a, Vec3 b);
float angleBetween(Quat a, Quat b);

/// Turns about z, then x, then y. Positive x looks down, positive y turns right.
Quat fromEuler(Vec3 degrees);
inline Quat fromEuler(float x, float y, float z) {
    return fromEuler(Vec3(x, y, z));
}
/// Each angle in [0, 360).
Vec3 toEuler(Quat rotation);
Quat angleAxis(float degrees, Vec3 axis);
/// Identity when `forward` is zero.
Quat lookRotation(Vec3 forward, Vec3 up = worldUp);
Quat fromToRotation(Vec3 from, Vec3 to);

/// Smooth two-dimensional gradient noise from 0 to 1.
float perlinNoise(float x, float y);

}  // namespace engine
