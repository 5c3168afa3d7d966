/*
 * Derives its numbers from one 64-bit state that next() advances, so results depend on the seed
 * and on the order of calls. An extra draw shifts all that follow, and insideSphere takes a
 * varying number of them.
 */
#include "engine/core/random.h"

#include <algorithm>

namespace engine {

// SplitMix64: neighbouring seeds give unrelated numbers.
std::uint32_t Random::next() {
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15u;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9u;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EBu;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

float Random::range(float low, float high) {
    double fraction = next() / static_cast<double>(UINT32_MAX);
    return static_cast<float>(low + (static_cast<double>(high) - low) * fraction);
}

int Random::rangeInt(int low, int high) {
    if (high <= low) return low;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
    // Scales 32 random bits to the span without a division: with a span of 6, a draw of 2^31 gives
    // 3.
    return static_cast<int>(low + static_cast<std::int64_t>(next() * span >> 32));
}

Vec3 Random::insideSphere() {
    Vec3 point;
    // Points in the cube's corners are drawn again, which keeps the density even.
    do {
        for (int axis = 0; axis < 3; ++axis) point[axis] = range(-1, 1);
    } while (glm::dot(point, point) > 1);
    return point;
}

}  // namespace engine
