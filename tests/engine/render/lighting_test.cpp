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

/// A wall of squares as wide as `across` and as high as `up`, from `corner`, its faces towards `cross(across, up)`.
Mesh wallOfSquares(Vec3 corner, Vec3 across, Vec3 up, int wide, int high) {
    Mesh mesh;
    Vec3 normal = glm::normalize(glm::cross(across, up));
    for (int row = 0; row <= high; ++row) {
        for (int column = 0; column <= wide; ++column) {
            mesh.vertices.push_back({corner + across * float(column) + up * float(row), normal, {}});
        }
    }
    auto at = [&](int column, int row) { return static_cast<std::uint32_t>(row * (wide + 1) + column); };
    for (int row = 0; row < high; ++row) {
        for (int column = 0; column < wide; ++column) {
            for (std::uint32_t corner : {at(column, row), at(column + 1, row), at(column + 1, row + 1), at(column, row),
                                         at(column + 1, row + 1), at(column, row + 1)}) {
                mesh.indices.push_back(corner);
            }
        }
    }
    return mesh;
}

// A booth's lamp, pointing ahead and down, lights the floor before it and the end wall, but neither wall at the sides
// of a wide room, however much of them its box takes in, nor the back of anything.
TEST(Lamps, ASpotLightsAMeshOnlyWhereATriangleLiesInItsConeAndFacesIt) {
    const Lamp lamp = spotAlong({0, -std::sin(glm::radians(62.0f)), -std::cos(glm::radians(62.0f))});
    const Vec3 ahead(0, 0, -1), up(0, 1, 0), right(1, 0, 0);
    const Mesh floor = wallOfSquares({-4, 0, -1}, right, ahead, 8, 6),
               sideWall = wallOfSquares({-8, 0, 0}, ahead, up, 16, 4),
               sideWallOfLargeSquares = wallOfSquares({-8, 0, 0}, ahead * 4.0f, up * 4.0f, 4, 1),
               endWall = wallOfSquares({-4, 0, -6}, right, up, 8, 4),
               endWallsBack = wallOfSquares({4, 0, -6}, -right, up, 8, 4);
    const Mat4 still(1), farOff = glm::translate(Mat4(1), Vec3(0, 0, -40));
    const struct {
        const char* what;
        const Mesh& mesh;
        const Mat4& toWorld;
        bool twoSided, lit;
    } cases[] = {
        {"floor", floor, still, false, true},
        {"side wall", sideWall, still, false, false},
        {"side wall of large squares, which come near the cone", sideWallOfLargeSquares, still, false, false},
        {"end wall", endWall, still, false, true},
        {"end wall's back", endWallsBack, still, false, false},
        {"two-sided end wall's back", endWallsBack, still, true, true},
        {"end wall beyond the range", endWall, farOff, false, false},
    };
    for (const auto& [what, mesh, toWorld, twoSided, lit] : cases) {
        Bounds bounds;
        for (const Vertex& corner : mesh.vertices) bounds.include(Vec3(toWorld * Vec4(corner.position, 1)));
        if (toWorld == still) {
            EXPECT_TRUE(lamp.shinesOn(bounds, 0)) << what << ": its box alone takes in the lamp";
        }
        EXPECT_EQ(lamp.shinesOnAny(mesh, toWorld, 0, twoSided), lit) << what;
    }
    Lamp elsewhere = lamp;
    elsewhere.layers = LayerMask::none();
    EXPECT_FALSE(elsewhere.shinesOnAny(endWall, still, 0, false));
}

}  // namespace
