#pragma once

#include <cstdint>

#include "engine/core/maths.h"

namespace engine {

/// The same seed gives the same numbers on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state(seed) {}

    std::uint32_t next();
    float range(float low, float high);  ///< Both ends included.
    int rangeInt(int low, int high);     ///< `high` excluded; `low` when there is nothing between them.
    Vec3 insideSphere();                 ///< Within a radius of 1.

private:
    std::uint64_t state;
};

// The generator of game logic. What is only seen or heard keeps a `Random` of its own, so that a run is
// the same with and without drawing.
void seedRandom(std::uint64_t seed);
float randomFloat(float low = 0, float high = 1);
int randomInt(int low, int high);
Vec3 randomInsideSphere();

}  // namespace engine
