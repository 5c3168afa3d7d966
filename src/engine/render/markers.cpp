/*
 * Collects the lines and spheres asked for while authoring in a list that the graphics object
 * holds, and turns them into flat quads when `drawMarkers` runs. A radius of 0 marks an entry as a
 * line. Drawing leaves the list as it is.
 */
#include "engine/render/markers.h"

#include "engine/platform/platform.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

constexpr float linePixels = 2;
constexpr int sphereSides = 24;

void drawSphere(DrawList& list, const Graphics::Marker& sphere) {
    // Drawn as the disc that it looks like, brought forward to where its surface is.
    float distance = glm::distance(list.eye, sphere.from);
    // From inside there is no disc to see, and a distance of 0 would divide by zero below.
    if (distance <= sphere.radius) return;
    // Distance and radius shrink alike, so the disc covers the same angle: radius 2 seen from 10
    // metres gives 0.8, a disc of radius 1.6 at 8 metres.
    float nearness = list.camera.orthographic ? 1 : 1 - sphere.radius / distance;
    Vec3 centre = glm::mix(list.eye, sphere.from, nearness);
    auto rim = [&](int side) {
        return centre + angleAxis(360.0f * side / sphereSides, list.forward) * list.up * (sphere.radius * nearness);
    };
    for (int side = 0; side < sphereSides; ++side) {
        // The doubled centre folds the quad into a triangle.
        list.flats.addQuad({centre, centre, rim(side), rim(side + 1)}, {}, sphere.color, sphere.color);
    }
}

}  // namespace

void markLine(Vec3 from, Vec3 to, Color color) {
    if (platform().info.authoring) graphics().markers.push_back({from, to, 0, color});
}

void markSphere(Vec3 centre, float radius, Color color) {
    if (platform().info.authoring) graphics().markers.push_back({centre, centre, radius, color});
}

void drawMarkers(DrawList& list) {
    for (const Graphics::Marker& marker : graphics().markers) {
        list.flats.begin({.centre = (marker.from + marker.to) / 2.0f});
        if (marker.radius > 0) {
            drawSphere(list, marker);
            continue;
        }
        float width = linePixels * std::min(list.metresPerPixel(marker.from), list.metresPerPixel(marker.to));
        list.flats.addQuad(list.ribbon(marker.from, marker.to, width), {}, marker.color, marker.color);
    }
}

}  // namespace engine
