/*
 * Turns flat outlines into polygons, edges with normals, and triangles for the mesh builders.
 * roundCorners comes first: it replaces rounded corners by short chords and drops repeated points,
 * which edgesOf needs because it divides by edge lengths. edgesOf then gives the normals and
 * mitres for walls, while triangulate cuts the holes into the outer ring and clips ears until
 * fewer than three corners remain. Winding matters to triangulate: the outer ring must run
 * anticlockwise and the holes clockwise.
 */
#include "engine/render/outline.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float samePoint = 1e-6f;
constexpr float gentleBendCosine = 0.8f;  // About 37 degrees.
constexpr float degreesPerRoundingStep = 24;

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

void addPoint(Polygon& polygon, Vec2 point) {
    if (polygon.empty() || glm::distance(polygon.back(), point) > samePoint) polygon.push_back(point);
}

void addRoundedCorner(Polygon& polygon, Vec2 before, Vec2 corner, Vec2 after, float radius) {
    Vec2 in = normalized(corner - before), out = normalized(after - corner);
    float turn = std::acos(clamp(glm::dot(in, out), -1, 1));
    // At most half of the shorter side is used, so the roundings at both ends of a side cannot
    // overlap.
    float room = std::min(glm::distance(before, corner), glm::distance(corner, after)) / 2;
    // The arc touches the sides at radius times tan(turn / 2) from the corner: radius 1 at a right
    // angle starts 1 before it. With less room the arc gets smaller.
    float reach = std::min(radius * std::abs(std::tan(turn / 2)), room);
    Vec2 from = corner - in * reach, to = corner + out * reach;
    float weight = std::cos(turn / 2);  // Makes the curve a true arc.
    // A right angle gives 90 / 24 = 3.75, so 4 steps and 5 points.
    int steps = std::max(2, static_cast<int>(std::ceil(glm::degrees(turn) / degreesPerRoundingStep)));
    for (int step = 0; step <= steps; ++step) {
        float t = static_cast<float>(step) / steps;
        Vec3 share((1 - t) * (1 - t), 2 * t * (1 - t) * weight, t * t);
        addPoint(polygon, (from * share.x + corner * share.y + to * share.z) / (share.x + share.y + share.z));
    }
}

bool segmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // Strict signs leave out segments that only touch, so a cut may start and end at corners of
    // the polygons it is tested against.
    return cross(b - a, c - a) * cross(b - a, d - a) < 0 && cross(d - c, a - c) * cross(d - c, b - c) < 0;
}

bool crossesPolygon(Vec2 from, Vec2 to, const Polygon& polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        if (segmentsCross(from, to, polygon[i], polygon[(i + 1) % polygon.size()])) return true;
    }
    return false;
}

/// Whether `point` lies in the wedge of the polygon's inside that opens at its corner `index`.
bool opensTowards(const Polygon& polygon, std::size_t index, Vec2 point) {
    Vec2 corner = polygon[index];
    Vec2 in = corner - polygon[(index + polygon.size() - 1) % polygon.size()];
    Vec2 out = polygon[(index + 1) % polygon.size()] - corner;
    bool leftOfIn = cross(in, point - corner) > 0, leftOfOut = cross(out, point - corner) > 0;
    // A convex corner holds only what is left of both sides; a reflex one holds what is left of
    // either.
    return cross(in, out) >= 0 ? leftOfIn && leftOfOut : leftOfIn || leftOfOut;
}

/// Joins the last hole to the polygon by the shortest cut that crosses nothing.
void bridgeLastHole(Polygon& polygon, const std::vector<Polygon>& holes) {
    const Polygon& hole = holes.back();
    float shortest = infinity;
    std::size_t outer = 0, inner = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        for (std::size_t j = 0; j < hole.size(); ++j) {
            float length = glm::distance(polygon[i], hole[j]);
            if (length >= shortest || !opensTowards(polygon, i, hole[j])) continue;
            auto blocks = [&](const Polygon& other) { return crossesPolygon(polygon[i], hole[j], other); };
            // `holes` still includes the hole being joined; those joined earlier are already part
            // of `polygon`.
            if (blocks(polygon) || std::any_of(holes.begin(), holes.end(), blocks)) continue;
            shortest = length;
            outer = i;
            inner = j;
        }
    }
    Polygon detour{polygon[outer]};
    // The loop runs one past the end to come back to the hole's chosen corner. Four outer corners
    // and a hole of three make 4 + 1 + 4 = 9 points, with the cut walked once each way.
    for (std::size_t j = 0; j <= hole.size(); ++j) detour.push_back(hole[(inner + j) % hole.size()]);
    polygon.insert(polygon.begin() + outer, detour.begin(), detour.end());
}

bool isEar(const Polygon& polygon, Vec2 a, Vec2 b, Vec2 c) {
    if (cross(b - a, c - b) <= 0) return false;
    return std::none_of(polygon.begin(), polygon.end(), [&](Vec2 p) {
        // Bridged polygons repeat the corners at each cut, and such copies must not block the ear.
        if (p == a || p == b || p == c) return false;
        return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
    });
}

}  // namespace

Polygon roundCorners(const Shape::Outline& outline, bool closed) {
    Polygon polygon;
    std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        bool isEnd = !closed && (i == 0 || i + 1 == count);
        if (outline[i].z > 0 && !isEnd) {
            addRoundedCorner(polygon, outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count],
                             outline[i].z);
        } else {
            addPoint(polygon, outline[i]);
        }
    }
    // addPoint compares neighbours only, so the closing pair is checked here. It meets when
    // roundings of radius 1 fill a square of side 2.
    if (closed && polygon.size() > 1 && glm::distance(polygon.front(), polygon.back()) <= samePoint) polygon.pop_back();
    return polygon;
}

float signedArea(const Polygon& polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) twice += cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return twice / 2;
}

std::vector<OutlineEdge> edgesOf(const Polygon& polygon, bool closed) {
    std::vector<OutlineEdge> edges;
    float distance = 0;
    for (std::size_t i = 0; i + (closed ? 0 : 1) < polygon.size(); ++i) {
        Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        float length = glm::distance(from, to);
        // Running along (1, 0) gives (0, -1), the right-hand side.
        Vec2 normal = Vec2(to.y - from.y, from.x - to.x) / length;
        edges.push_back({{{{from, normal, normal, distance}, {to, normal, normal, distance + length}}}});
        distance += length;
    }
    for (std::size_t i = 0; i + (closed ? 0 : 1) < edges.size(); ++i) {
        OutlineEdge &first = edges[i], &second = edges[(i + 1) % edges.size()];
        OutlineEdge::End &a = first.ends[1], &b = second.ends[0];
        float cosine = glm::dot(a.normal, b.normal);
        // This must use the plain normals, before they are blended below. At a right angle the sum
        // is divided by 1; the floor of 0.25 keeps the mitre of a very sharp corner from shooting
        // far out.
        a.mitre = b.mitre = (a.normal + b.normal) / std::max(1 + cosine, 0.25f);
        if (cosine < gentleBendCosine) continue;
        // The longer edge has the greater say, so that a flat beside a small rounding stays flat.
        a.normal = b.normal = normalized(a.normal * (a.distance - first.ends[0].distance) +
                                         b.normal * (second.ends[1].distance - b.distance));
    }
    return edges;
}

std::vector<Vec2> triangulate(Polygon polygon, std::vector<Polygon> holes) {
    for (; !holes.empty(); holes.pop_back()) bridgeLastHole(polygon, holes);

    std::vector<Vec2> triangles;
    std::size_t at = 0, triedSinceLastEar = 0;
    while (polygon.size() >= 3) {
        std::size_t count = polygon.size();
        at %= count;
        // Each cut takes one corner away, so n corners give n - 2 triangles.
        Vec2 a = polygon[(at + count - 1) % count], b = polygon[at], c = polygon[(at + 1) % count];
        // An outline that crosses itself runs out of ears; cutting on regardless gives a picture that shows the slip.
        if (isEar(polygon, a, b, c) || ++triedSinceLastEar > count) {
            triangles.insert(triangles.end(), {a, b, c});
            polygon.erase(polygon.begin() + at);
            triedSinceLastEar = 0;
        }
        ++at;
    }
    return triangles;
}

}  // namespace engine
