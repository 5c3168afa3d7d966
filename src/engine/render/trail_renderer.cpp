/*
 * Records where the object has been and draws a ribbon through those points. advance() ages the
 * points, drops old ones from the back and adds new ones at the front; draw() walks from the
 * object's present position towards the tail, fading width and colour by age.
 */
#include "engine/render/trail_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/describe/type.h"

namespace engine {

void TrailRenderer::onEnable() {
    Renderer::onEnable();
    // Starting afresh keeps the ribbon from stretching back to where the object was before.
    points = {{object().position()}};
}

void TrailRenderer::advance(float seconds) {
    for (Point& point : points) point.age += seconds;
    // One point past its time stays, so that the tail draws in smoothly.
    while (points.size() > 1 && points[points.size() - 2].age >= time) points.pop_back();
    Vec3 here = object().position();
    // clear() can leave the list empty, and front() needs a point.
    if (points.empty() || glm::distance(here, points.front().position) > spacing) points.push_front({here});
}

Bounds TrailRenderer::bounds() const {
    Bounds box;
    box.include(object().position());
    for (const Point& point : points) box.include(point.position);
    return {box.min - std::max(width, endWidth), box.max + std::max(width, endWidth)};
}

void TrailRenderer::draw(DrawList& list) const {
    if (time <= 0 || !list.frustum.touches(bounds())) return;
    list.flats.begin({nullptr, sortingOrder, object().position(), additive});
    Point newer{object().position()};
    std::optional<Vec3> newerSide;
    for (Point older : points) {
        if (older.age > time) {
            // Cuts the last piece at exactly `time`: between ages 0.9 and 1.1 with a time of 1,
            // the end lies halfway. Points beyond that collapse onto the cut and are skipped
            // below.
            older = {lerp(newer.position, older.position, inverseLerp(newer.age, older.age, time)), time};
        }
        Vec3 along = older.position - newer.position;
        // A piece without length has no direction to take a side from.
        if (along == Vec3()) continue;
        auto sideAt = [&](const Point& point) {
            return list.ribbonSide(point.position, along, lerp(width, endWidth, point.age / time));
        };
        Vec3 from = newerSide.value_or(sideAt(newer)), to = sideAt(older);
        list.flats.addQuad({newer.position - from, newer.position + from, older.position + to, older.position - to},
                           {0, 0, 1, 1}, lerp(color, endColor, newer.age / time),
                           lerp(color, endColor, older.age / time));
        newer = older;
        // The next piece starts with this side, so neighbouring quads share an edge and bends show
        // no gap.
        newerSide = to;
    }
}

void TrailRenderer::describe(Type<TrailRenderer>& type) {
    type.base<Renderer>()
        .members<&TrailRenderer::time, &TrailRenderer::width, &TrailRenderer::endWidth, &TrailRenderer::color,
                 &TrailRenderer::endColor, &TrailRenderer::additive, &TrailRenderer::spacing, &TrailRenderer::clear>();
}

}  // namespace engine
