/*
 * Collects what one camera draws and builds the flat geometry that turns towards it, such as
 * squares and ribbons. DrawList copies the camera's pose when it is made and measures against that
 * copy. The corners it returns are in the order that FlatList::addQuad() takes, which appends them
 * to the draw opened last by begin().
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Additive colours get alpha 0, so a blend that keeps one minus alpha of the background adds to it
// in full. Red 1 at alpha 0.5 gives 128, with alpha 128 or, when additive, 0.
Pixel premultiplied(Color color, bool additive) {
    auto byte = [](float value) { return static_cast<std::uint8_t>(clamp01(value) * 255 + 0.5f); };
    float alpha = clamp01(color.a);
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(additive ? 0 : alpha)};
}

}  // namespace

void FlatList::begin(FlatDraw draw) {
    draw.first = vertices.size();
    draws.push_back(draw);
}

void FlatList::addQuad(const std::array<Vec3, 4>& corners, const Rect& uv, Color bottom, Color top) {
    // Needs an earlier begin(), since the quad joins the last draw.
    FlatDraw& draw = draws.back();
    Pixel low = premultiplied(bottom, draw.additive), high = premultiplied(top, draw.additive);
    FlatVertex a{corners[0], uv.min(), low}, b{corners[1], {uv.max().x, uv.y}, low};
    FlatVertex c{corners[2], uv.max(), high}, d{corners[3], {uv.x, uv.max().y}, high};
    // Two triangles share the diagonal from a to c, so each quad adds six vertices.
    vertices.insert(vertices.end(), {a, b, c, a, c, d});
    draw.count = vertices.size() - draw.first;
}

DrawList::DrawList(const Camera& camera)
    : camera(camera),
      frustum(camera.frustum()),
      eye(camera.object().position()),
      right(camera.object().right()),
      up(camera.object().up()),
      forward(camera.object().forward()),
      pixelAtOneMetre(2 * camera.halfExtentAt(1).y / std::max(camera.pixelRect().height, 1.0f)) {}

float DrawList::metresPerPixel(Vec3 place) const {
    // In perspective a pixel widens with depth; behind the eye it counts as zero.
    return camera.orthographic ? pixelAtOneMetre : pixelAtOneMetre * std::max(depthOf(place), 0.0f);
}

Vec3 DrawList::ribbonSide(Vec3 place, Vec3 along, float width) const {
    Vec3 side = glm::cross(along, camera.orthographic ? forward : place - eye);
    float length = glm::length(side);
    // A ribbon pointing straight at the eye has no side of its own and takes the camera's right.
    // The width never drops below a pixel, so distant ribbons don't break up.
    return (length > 0 ? side / length : right) * (std::max(width, metresPerPixel(place)) / 2);
}

std::array<Vec3, 4> DrawList::facingSquare(Vec3 centre, float halfSide, float degrees) const {
    float cosine = std::cos(glm::radians(degrees)) * halfSide, sine = std::sin(glm::radians(degrees)) * halfSide;
    Vec3 x = right * cosine + up * sine, y = up * cosine - right * sine;
    return {centre - x - y, centre + x - y, centre + x + y, centre - x + y};
}

std::array<Vec3, 4> DrawList::ribbon(Vec3 from, Vec3 to, float width) const {
    // Each end gets its own side, because the line of sight and the pixel's width differ between
    // them.
    Vec3 fromSide = ribbonSide(from, to - from, width), toSide = ribbonSide(to, to - from, width);
    return {from - fromSide, from + fromSide, to + toSide, to - toSide};
}

bool DrawList::shows(const std::string& view) const {
    auto isView = [&](const Texture* texture) { return texture && texture->view == view; };
    return std::any_of(meshes.begin(), meshes.end(),
                       [&](auto& draw) { return isView(draw.material->texture.get()); }) ||
           std::any_of(flats.draws.begin(), flats.draws.end(), [&](auto& draw) { return isView(draw.texture); });
}

}  // namespace engine
