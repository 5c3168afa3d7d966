/*
 * Turns a scene file's map into a checked `Shape`, and joins meshes into one. `Shape::read` finds
 * the kind by the key that names it, has `readMeasures` take that key's value, then offers the
 * other entries to `readOption` one at a time. The kind has to be set first, since both helpers
 * choose by it. Bad input ends in `fail` on the piece of data concerned.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int mostSegments = 256;

// When a map names two kinds, the one earlier here wins and the other key is then refused, unless
// the caller lists it in `otherKeys`.
constexpr std::pair<std::string_view, Shape::Kind> kindNames[] = {
    {"box", Shape::Kind::Box},           {"cylinder", Shape::Kind::Cylinder}, {"sphere", Shape::Kind::Sphere},
    {"disc", Shape::Kind::Disc},         {"quad", Shape::Kind::Quad},         {"lathe", Shape::Kind::Lathe},
    {"extrude", Shape::Kind::Extrusion}, {"tube", Shape::Kind::Tube},
};

float readLength(const Data& data) {
    if (data.number() < 0) data.fail("expected a number that is not negative");
    return data.number();
}

/// Between `fewest` and `most` numbers; those left out are 0.
Vec3 readNumbers(const Data& data, std::size_t fewest, std::size_t most) {
    const auto& items = data.list();
    if (items.size() < fewest || items.size() > most) data.fail(fmt::format("expected {} numbers", fewest));
    Vec3 numbers;
    for (std::size_t i = 0; i < items.size(); ++i) numbers[i] = items[i].number();
    return numbers;
}

/// One number for every axis, or `count` of them.
Vec3 readSize(const Data& data, std::size_t count) {
    Vec3 size = data.isScalar() ? Vec3(data.number()) : readNumbers(data, count, count);
    // A list of two leaves z at 0, which passes. A single number fills all three, so a cylinder of
    // 0.5 gets that radius and that length.
    if (size.x < 0 || size.y < 0 || size.z < 0) data.fail("a size cannot be negative");
    return size;
}

std::vector<Vec3> readPoints(const Data& data, std::size_t fewestPoints, std::size_t numbersEach) {
    if (data.list().size() < fewestPoints) data.fail(fmt::format("expected at least {} points", fewestPoints));
    std::vector<Vec3> points;
    for (const Data& point : data.list()) points.push_back(readNumbers(point, numbersEach, 3));
    return points;
}

void readBox(Shape& shape, const Data& data) {
    // Two corners, in either order: [[0, 0, 0], [2, 1, 4]] gives the centre (1, 0.5, 2) and the
    // size (2, 1, 4). Anything else is read as a size.
    if (data.isList() && data.items.size() == 2 && data.items[0].isList()) {
        Vec3 from = readNumbers(data.items[0], 3, 3), to = readNumbers(data.items[1], 3, 3);
        shape.centre = (from + to) / 2.0f;
        shape.size = glm::abs(to - from);
    } else {
        shape.size = readSize(data, 3);
    }
}

// `measures` is the value under the kind's own key; `map` is the whole shape, which also holds an
// extrusion's depth and a tube's radius.
void readMeasures(Shape& shape, const Data& measures, const Data& map) {
    switch (shape.kind) {
        case Shape::Kind::Box: readBox(shape, measures); break;
        case Shape::Kind::Cylinder: {
            Vec3 radiusAndLength = readSize(measures, 2);
            shape.radius = radiusAndLength.x;
            shape.length = radiusAndLength.y;
            break;
        }
        // Written as radii, kept as diameters: 0.5 becomes 1.
        case Shape::Kind::Sphere: shape.size = readSize(measures, 3) * 2.0f; break;
        case Shape::Kind::Disc: shape.radius = readLength(measures); break;
        case Shape::Kind::Quad: shape.size = readSize(measures, 2); break;
        case Shape::Kind::Lathe: shape.outline = readPoints(measures, 2, 2); break;
        case Shape::Kind::Extrusion:
            shape.outline = readPoints(measures, 3, 2);
            shape.length = readLength(map.at("depth"));
            break;
        case Shape::Kind::Tube:
            shape.path = readPoints(measures, 2, 3);
            shape.radius = readLength(map.at("radius"));
            break;
    }
}

Shape::Axis readAxis(const Data& data) {
    if (data.text() == "x") return Shape::Axis::X;
    if (data.text() == "y") return Shape::Axis::Y;
    if (data.text() != "z") data.fail("an axis is x, y or z");
    return Shape::Axis::Z;
}

/// False when `entry` is not one of a shape's options.
bool readOption(Shape& shape, const Data& entry) {
    constexpr std::pair<std::string_view, float Shape::*> lengths[] = {
        {"hole", &Shape::hole}, {"bevel", &Shape::bevel}, {"rough", &Shape::rough}, {"cell", &Shape::cell}};
    for (const auto& [name, field] : lengths) {
        if (entry.key != name) continue;
        shape.*field = readLength(entry);
        return true;
    }
    if (entry.key == "axis") {
        shape.axis = readAxis(entry);
    } else if (entry.key == "taper") {
        shape.taper = readSize(entry, 2);
    } else if (entry.key == "segments") {
        shape.segments = roundToInt(entry.number());
        // The rounded number is what counts. A written 0 is refused, so leaving the key out is the
        // way to let the radius decide.
        if (shape.segments < 3 || shape.segments > mostSegments)
            entry.fail(fmt::format("expected 3 to {}", mostSegments));
    } else if (entry.key == "holes" && shape.kind == Shape::Kind::Extrusion) {
        for (const Data& hole : entry.list()) shape.holes.push_back(readPoints(hole, 3, 2));
    } else {
        return entry.key == (shape.kind == Shape::Kind::Tube ? "radius" : "depth");
    }
    return true;
}

}  // namespace

// Takes in each vertex, also those that no triangle uses any more.
Bounds Mesh::bounds() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.include(vertex.position);
    return bounds;
}

// `other` has to be a different mesh, since this one's lists grow while `other` is read.
void Mesh::append(const Mesh& other, const Mat4& placement, Vec3 tint) {
    glm::mat3 linear(placement);
    bool mirrors = glm::determinant(linear) < 0;
    // The cofactors turn normals, and unlike an inverse they exist for a placement that flattens.
    glm::mat3 turnNormal(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                         glm::cross(linear[0], linear[1]));
    auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vertex& vertex : other.vertices) {
        Vec3 normal = turnNormal * vertex.normal;
        // Cofactors are the inverse transpose times the determinant, so under a mirror they come
        // out reversed: with x scaled by -1, the normal (1, 0, 0) stays (1, 0, 0) until the sign
        // turns it to (-1, 0, 0). The floor on the length keeps a normal that is squashed to
        // nothing from dividing by zero.
        normal /= std::max(glm::length(normal), 1e-20f) * (mirrors ? -1 : 1);
        vertices.push_back({placement * Vec4(vertex.position, 1), normal, vertex.uv, vertex.tint * tint});
    }
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        // A mirror reverses the winding, so two corners swap to keep the front outside. The
        // numbers shift by the count of vertices that were here before.
        indices.insert(indices.end(), {first + other.indices[i], first + other.indices[i + (mirrors ? 2 : 1)],
                                       first + other.indices[i + (mirrors ? 1 : 2)]});
    }
}

Shape Shape::read(const Data& data, std::initializer_list<std::string_view> otherKeys) {
    auto named = std::find_if(std::begin(kindNames), std::end(kindNames),
                              [&](const auto& kind) { return data.find(kind.first) != nullptr; });
    if (named == std::end(kindNames)) data.fail("expected a box, cylinder, sphere, disc, quad, lathe, extrude or tube");

    Shape shape;
    shape.kind = named->second;
    // Defaults for the kinds that are drawn in x and y; set before the entries are read, so that a
    // written `axis` replaces them.
    if (shape.kind == Kind::Disc || shape.kind == Kind::Quad || shape.kind == Kind::Extrusion) shape.axis = Axis::Z;
    readMeasures(shape, data.at(named->first), data);
    for (const Data& entry : data.entries()) {
        if (entry.key == named->first || readOption(shape, entry)) continue;
        // Asked last, so a key that the shape knows too goes to the shape.
        if (std::find(otherKeys.begin(), otherKeys.end(), entry.key) != otherKeys.end()) continue;
        entry.fail(fmt::format("a {} has no '{}'", named->first, entry.key));
    }
    return shape;
}

}  // namespace engine
