#include <gtest/gtest.h>

#include "engine/render/lighting.h"

using namespace engine;

namespace {

/// A spot of 110 degrees, 2.7 m up, as a booth's lamp hangs, pointing along `axis`.
Lamp spotAlong(Vec3 axis) {
    Lamp lamp{{0, 2.7f, 0}, 10, Vec3(1)};
    float rim = std::cos(glm::radians(55.0f)), steepness = 4;
    lamp.cone = glm::normalize(axis) * steepness;
    lamp.coneOffset = -rim * steepness;
    return lamp;
}

Bounds box(Vec3 min, Vec3 max) {
    return {min, max};
}

// Large boxes take in the lamp's ball whichever way it points; those that lie wholly where the cone cannot turn are
// still dark.
TEST(Lamps, ASpotShinesOnWhatLiesWithinItsConeHoweverLargeTheBox) {
    const Vec3 down(0, -1, 0), forwardDown(0, -std::sin(glm::radians(62.0f)), -std::cos(glm::radians(62.0f))),
        aslant(1, -1, -1);
    const Bounds ceiling = box({-8, 3, -8}, {8, 3.2f, 8}), floor = box({-8, 0, -8}, {8, 0, 8}),
                 wall = box({-8, 0, -8.1f}, {8, 4, -8}), behind = box({-8, 0, 0.5f}, {8, 4, 8}),
                 besideLow = box({1, 0, -1}, {2, 2.6f, 1}), aboveAndBehind = box({-8, 2.8f, 0.1f}, {-0.1f, 8, 8});
    const struct {
        Vec3 axis;
        Bounds bounds;
        bool lit;
    } cases[] = {
        {down, ceiling, false},
        {down, floor, true},
        {down, wall, true},
        {down, besideLow, true},
        {forwardDown, ceiling, false},
        {forwardDown, floor, true},
        {forwardDown, wall, true},
        {forwardDown, behind, true},
        {-forwardDown, floor, false},
        {aslant, floor, true},
        {aslant, aboveAndBehind, false},
    };
    for (const auto& [axis, bounds, lit] : cases) {
        EXPECT_EQ(spotAlong(axis).shinesOn(bounds, 0), lit)
            << axis.x << ' ' << axis.y << ' ' << axis.z << " box at " << bounds.centre().y << ' ' << bounds.centre().z;
    }
}

}  // namespace
