#pragma once

#include <array>
#include <vector>

#include "engine/render/mesh.h"

// Flat geometry behind lathed and extruded shapes.
namespace engine {

using Polygon = std::vector<Vec2>;

/// One straight piece of an outline. Its outside is to the right of the way it runs.
struct OutlineEdge {
    struct End {
        Vec2 point;
        Vec2 normal;     ///< Shared with the neighbouring edge where the outline bends gently.
        Vec2 mitre;      ///< Moving every point by this moves every edge outwards by 1.
        float distance;  ///< Along the outline.
    };

    std::array<End, 2> ends;
};

/// The outline with its rounded corners turned into short edges, and without repeated points.
Polygon roundCorners(const Shape::Outline& outline, bool closed);
/// Positive for an anticlockwise polygon.
float signedArea(const Polygon& polygon);
std::vector<OutlineEdge> edgesOf(const Polygon& polygon, bool closed);
/// Three points for each triangle that fills an anticlockwise polygon around its clockwise holes.
std::vector<Vec2> triangulate(Polygon polygon, std::vector<Polygon> holes);

}  // namespace engine
