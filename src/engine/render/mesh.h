#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/maths.h"

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Vec3 tint{1};  ///< Multiplies the material's colour.
};

/// Triangles in memory. `cross(b - a, c - a)` points out of a triangle's front.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  ///< Three to a triangle.

    Bounds bounds() const;
    /// A mirroring `placement` keeps the faces pointing outwards.
    void append(const Mesh& other, const Mat4& placement = Mat4(1), Vec3 tint = Vec3(1));
};

/// How a shape is to be turned into triangles.
struct MeshStyle {
    bool metreUvs = true;  ///< Texture coordinates count metres; otherwise they go from 0 to 1 over each face.
    bool divided = false;  ///< Large faces are cut into cells, so that lamps can light them corner by corner.
};

/// A solid or a sheet about its own origin. docs/rendering.md shows how scene files write each kind.
struct Shape {
    enum class Kind { Box, Cylinder, Sphere, Disc, Quad, Lathe, Extrusion, Tube };
    enum class Axis { X, Y, Z };
    /// Corners as x, y and the radius by which the corner is rounded.
    using Outline = std::vector<Vec3>;

    Kind kind = Kind::Box;
    Vec3 centre;                 ///< Of a box that is given by two corners.
    Vec3 size{1};                ///< Box; quad (x, y); a sphere's diameters.
    float radius = 0.5f;         ///< Cylinder, disc, tube.
    float length = 1;            ///< Cylinder; an extrusion's depth.
    Vec2 taper{1};               ///< Scale of the positive end against the other: box, cylinder, extrusion, tube.
    float hole = 0;              ///< Inner radius of a cylinder or a disc.
    float bevel = 0;             ///< Metres by which the edges of a box, cylinder or extrusion are rounded.
    float rough = 0;             ///< Metres by which the surface is dented, for rocks, mounds and foliage.
    float cell = 0;              ///< Metres between the corners of a divided face; 0 lets the size decide.
    int segments = 0;            ///< Sides of a round shape; 0 lets the radius decide.
    Axis axis = Axis::Y;         ///< What a round shape turns about, an extrusion runs along, or a sheet lies across.
    Outline outline;             ///< Extrusion; a lathe's profile as radius and height.
    std::vector<Outline> holes;  ///< Through an extrusion.
    std::vector<Vec3> path;      ///< Tube.

    /// From a map such as `{cylinder: [0.1, 2], axis: z}`. Keys that are neither a shape's nor in `otherKeys` are
    /// refused.
    static Shape read(const Data& data, std::initializer_list<std::string_view> otherKeys = {});

    static Shape fromData(const Data& data) { return read(data); }

    Mesh mesh(MeshStyle style = {}) const;
};

}  // namespace engine
