/*
 * Vector, angle and rotation helpers that give degenerate input a defined answer: a vector too
 * short to have a direction normalises to zero, and the rotation builders turn that zero into the
 * identity. A few primitives carry the rest: repeat wraps the angles of deltaAngle and wrapEuler,
 * clamp01 limits the blends, and normalized prepares the axes of angleAxis, lookRotation and
 * fromToRotation. No state is kept here; smoothDamp stores its own in the caller's velocity, which
 * has to come back on the next step.
 */
#include "engine/core/maths.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

constexpr float shortestVector = 1e-5f;

template <class V>
V normalizedOrZero(V v) {
    float length = glm::length(v);
    // Written as "greater than" so that a NaN length also gives zero.
    return length > shortestVector ? v / length : V(0);
}

Vec3 anyPerpendicular(Vec3 unit) {
    // The cross product vanishes when both vectors are parallel, so a vector close to the x axis
    // is crossed with y instead.
    return glm::normalize(glm::cross(unit, std::abs(unit.x) < 0.9f ? worldRight : worldUp));
}

/// An angle a hair below a full turn is rounding noise around 0.
float wrapEuler(double radians) {
    float degrees = repeat(static_cast<float>(glm::degrees(radians)), 360);
    return degrees > 359.9999f ? 0 : degrees;
}

/// The slope of the noise at a lattice point, seen from the offset (dx, dy).
float gradient(int x, int y, float dx, float dy) {
    std::uint32_t hash = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u;
    // The multiplication and shift spread the cell numbers into the top byte, which then picks one
    // of 256 directions.
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    float angle = static_cast<float>(hash >> 24) * (2 * pi / 256);
    return std::cos(angle) * dx + std::sin(angle) * dy;
}

}  // namespace

Bounds Bounds::transformed(const Mat4& matrix) const {
    // The centre of an empty box would be infinity minus infinity, which is NaN.
    if (empty()) return {};
    Vec3 middle(matrix * Vec4(centre(), 1));
    Vec3 reach;
    // Each column is where one axis of the box ends up. Adding absolute values finds the farthest
    // corner without visiting all eight: a cube of size 2 turned 45 degrees about y reaches 0.707
    // + 0.707 = 1.414 along x.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * size()[axis] * 0.5f;
    return {middle - reach, middle + reach};
}

int roundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // Clamped while still a double, because casting a value that does not fit an int is undefined.
    // 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

float repeat(float value, float length) {
    float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself: -1e-9 wrapped by 360 comes out as 360 in a float, and
    // becomes 0 here. -30 gives 330.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

bool approximately(float a, float b) {
    // The tolerance grows with the larger value: near 1000 it is 0.001. The small constant takes
    // over close to zero.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-12f);
}

bool isFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool isFinite(Quat q) {
    return isFinite(Vec3(q.x, q.y, q.z)) && std::isfinite(q.w);
}

float lerp(float from, float to, float t) {
    return glm::mix(from, to, clamp01(t));
}

Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return glm::mix(from, to, clamp01(t));
}

Vec3 lerp(Vec3 from, Vec3 to, float t) {
    return glm::mix(from, to, clamp01(t));
}

Color lerp(Color from, Color to, float t) {
    Vec4 mixed = glm::mix(from.vec(), to.vec(), clamp01(t));
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

Quat lerp(Quat from, Quat to, float t) {
    t = clamp01(t);
    // A quaternion and its negative are the same rotation; flipping `to` when the dot product is
    // negative picks the shorter arc.
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Quat slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, clamp01(t)));
}

float lerpAngle(float from, float to, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + deltaAngle(from, to) * clamp01(t);
}

float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    float distance = glm::distance(from, to);
    // The test for 0 matters when `maxStep` is negative, where the division would otherwise be by
    // zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
    float angle = angleBetween(from, to);
    return angle <= maxDegrees || angle == 0 ? to : slerp(from, to, maxDegrees / angle);
}

float deltaAngle(float from, float to) {
    float delta = repeat(to - from, 360);
    // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
    return delta > 180 ? delta - 360 : delta;
}

float smoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 velocities(velocity, 0, 0);
    float result = smoothDamp(Vec3(from, 0, 0), Vec3(to, 0, 0), velocities, smoothTime, deltaTime, maxSpeed).x;
    velocity = velocities.x;
    return result;
}

Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Returns before `velocity` is touched, so a paused frame does not disturb the motion.
    if (deltaTime <= 0) return from;
    // Keeps the division for the frequency finite.
    smoothTime = std::max(smoothTime, 1e-4f);

    // The solution x(t) = (x0 + (v0 + w x0) t) e^(-w t), about a goal that the speed limit lets it reach.
    Vec3 goal = moveTowards(from, to, maxSpeed * smoothTime);
    float frequency = 2 / smoothTime;
    float x = frequency * deltaTime;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // Close to e^-x.
    Vec3 drift = (velocity + (from - goal) * frequency) * deltaTime;
    Vec3 result = goal + (from - goal + drift) * decay;
    // The derivative of the solution above, (v0 - w (v0 + w x0) t) e^(-w t), where `drift` is (v0
    // + w x0) t.
    velocity = (velocity - drift * frequency) * decay;

    // A positive product means that the step went past `to` as seen from `from`; it then stops
    // exactly there.
    if (glm::dot(to - from, result - to) <= 0) return result;
    velocity = Vec3(0);
    return to;
}

Vec2 normalized(Vec2 v) {
    return normalizedOrZero(v);
}

Vec3 normalized(Vec3 v) {
    return normalizedOrZero(v);
}

Vec3 projectOnPlane(Vec3 v, Vec3 normal) {
    Vec3 unit = normalized(normal);
    return v - unit * glm::dot(v, unit);
}

float angleBetween(Vec3 a, Vec3 b) {
    // Takes vectors of any length, since both arguments scale alike, and stays precise near 0 and
    // 180 where an arc cosine does not.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float angleBetween(Quat a, Quat b) {
    Quat turn = glm::conjugate(a) * b;
    // The vector part holds the sine of half the turn and w its cosine. The absolute value treats
    // q and -q as one, so the result stays within 180.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat fromEuler(Vec3 degrees) {
    return angleAxis(degrees.y, worldUp) * angleAxis(degrees.x, worldRight) * angleAxis(degrees.z, worldForward);
}

Vec3 toEuler(Quat rotation) {
    // Worked out in doubles; the columns of the matrix are the turned x, y and z axes.
    glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    double level = std::hypot(forward.x, forward.z);
    double pitch = std::atan2(-forward.y, level);

    // Looking straight up or down, yaw and roll are the same turn: call it yaw.
    if (level < 1e-5) return {wrapEuler(pitch), wrapEuler(std::atan2(-right.z, right.x)), 0};
    return {wrapEuler(pitch), wrapEuler(std::atan2(forward.x, forward.z)), wrapEuler(std::atan2(right.y, up.y))};
}

Quat angleAxis(float degrees, Vec3 axis) {
    Vec3 unit = normalized(axis);
    return unit == Vec3(0) ? Quat(1, 0, 0, 0) : glm::angleAxis(glm::radians(degrees), unit);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    Vec3 z = normalized(forward);
    if (z == Vec3(0)) return {1, 0, 0, 0};
    Vec3 x = normalized(glm::cross(up, z));
    // `up` is parallel to `forward` or zero, so it cannot settle the roll.
    if (x == Vec3(0)) return fromToRotation(worldForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat fromToRotation(Vec3 from, Vec3 to) {
    Vec3 a = normalized(from), b = normalized(to);
    if (a == Vec3(0) || b == Vec3(0)) return {1, 0, 0, 0};
    float cosine = glm::dot(a, b);
    // For opposite vectors both parts of the quaternion below vanish, and any perpendicular axis
    // serves for the half turn.
    if (cosine < -0.999999f) return angleAxis(180, anyPerpendicular(a));
    // (1 + cos, sin * axis) points the same way as (cos, sin * axis) of half the angle, so
    // normalising it halves the angle without trigonometry.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

float perlinNoise(float x, float y) {
    // The remainder keeps far cells within an int, where roundToInt would clamp them all to one
    // cell.
    int cellX = roundToInt(std::fmod(std::floor(x), 65536.0f)), cellY = roundToInt(std::fmod(std::floor(y), 65536.0f));
    float dx = x - std::floor(x), dy = y - std::floor(y);
    // Its slope is 0 at both ends, so neighbouring cells join without a crease.
    auto fade = [](float t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    auto row = [&](int up) {
        return glm::mix(gradient(cellX, cellY + up, dx, dy - up), gradient(cellX + 1, cellY + up, dx - 1, dy - up),
                        fade(dx));
    };
    // Slopes of length 1 give at most about 0.707 either way; the factor brings that to 0.5.
    // Lattice points give exactly 0.5.
    return clamp01(0.5f + glm::mix(row(0), row(1), fade(dy)) * std::sqrt(0.5f));
}

}  // namespace engine
