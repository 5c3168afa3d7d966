/*
 * Builds the triangle mesh of a shape. Shape::mesh hands the shape to a ShapeBuilder, whose build
 * picks one method by kind; that method fills `mesh` in a fixed pose, placement turns it into its
 * final one, and roughen dents the result last. Surfaces other than the flat faces of extrusions
 * are laid by addGrid. addTriangle takes the winding from the normals, so vertices need their
 * normals before their triangles are added. Cylinders are lathed profiles, and lathes and
 * extrusions get their edges from the outline functions. MeshStyle decides whether long sides are
 * cut into cells and whether texture coordinates are in metres.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/mesh.h"
#include "engine/render/outline.h"

namespace engine {
namespace {

constexpr float usualCell = 1.0f;    // Metres.
constexpr int mostCells = 128;       // Along one side.
constexpr float landscapeSide = 40;  // A face this wide both ways is ground, where no lamps are expected.

/// Winds the triangle to agree with its corners' normals, and leaves out one without area.
void addTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vertex &va = mesh.vertices[a], &vb = mesh.vertices[b], &vc = mesh.vertices[c];
    // Where a grid closes to a point, as at a sphere's pole, one half of each cell has two equal
    // corners and is dropped here.
    if (va.position == vb.position || vb.position == vc.position || vc.position == va.position) return;
    Vec3 front = glm::cross(vb.position - va.position, vc.position - va.position);
    if (glm::dot(front, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

/// A sheet of `columns` by `rows` cells whose corners `vertexAt(column, row)` gives.
template <class VertexAt>
void addGrid(Mesh& mesh, int columns, int rows, VertexAt vertexAt) {
    auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) mesh.vertices.push_back(vertexAt(column, row));
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            std::uint32_t low = first + row * (columns + 1) + column, high = low + columns + 1;
            addTriangle(mesh, low, low + 1, high + 1);
            addTriangle(mesh, low, high + 1, high);
        }
    }
}

Mat4 axes(Vec3 x, Vec3 y, Vec3 z) {
    // The three vectors are columns: where the mesh's own x, y and z end up.
    return Mat4(glm::mat3(x, y, z));
}

Vec3 around(int step, int steps) {
    // The remainder brings the last step back to exactly the first place, so the seam has no gap,
    // though its vertices stay separate for their texture coordinates.
    float angle = 2 * pi * (step % steps) / steps;
    return {std::sin(angle), 0, -std::cos(angle)};
}

/// Smooth noise from -1 to 1 on each axis.
Vec3 dentAt(Vec3 p) {
    auto noise = [](float x, float y) { return perlinNoise(x, y) * 2 - 1; };
    return Vec3(noise(p.y + p.x * 0.7f + 3.1f, p.z + 7.7f), noise(p.z + p.y * 0.7f + 11.3f, p.x + 5.2f),
                noise(p.x + p.z * 0.7f + 17.9f, p.y + 1.6f)) *
           1.5f;
}

/// Corners that share a place move together, so no cracks open.
void roughen(Mesh& mesh, float depth) {
    auto placeOf = [&](const Vertex& vertex) {
        // Places are told apart to a hundredth of the depth: at depth 0.1 a position of 0.25
        // becomes 250.
        glm::ivec3 place(glm::round(vertex.position * (100 / depth)));
        return std::tuple(place.x, place.y, place.z);
    };
    // All vertices move before normals are gathered, since both loops below look places up by the
    // moved position.
    for (Vertex& vertex : mesh.vertices) vertex.position += dentAt(vertex.position / (depth * 3)) * depth;
    std::map<std::tuple<int, int, int>, Vec3> normals;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        auto corner = [&](int n) -> const Vertex& { return mesh.vertices[mesh.indices[i + n]]; };
        // Left at its full length, so larger triangles weigh more in the shared normal.
        Vec3 front = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        for (int n = 0; n < 3; ++n) normals[placeOf(corner(n))] += front;
    }
    for (Vertex& vertex : mesh.vertices) {
        Vec3 sum = normals[placeOf(vertex)];
        if (glm::length(sum) > 0) vertex.normal = glm::normalize(sum);
    }
}

class ShapeBuilder {
public:
    ShapeBuilder(const Shape& shape, MeshStyle style) : shape(shape), style(style) {}

    Mesh build() {
        switch (shape.kind) {
            case Shape::Kind::Box: addBox(); break;
            case Shape::Kind::Cylinder: addCylinder(); break;
            case Shape::Kind::Sphere: addSphere(); break;
            case Shape::Kind::Disc: addDisc(); break;
            case Shape::Kind::Quad: addQuad(); break;
            case Shape::Kind::Lathe: addLathe(shape.outline); break;
            case Shape::Kind::Extrusion: addExtrusion(); break;
            case Shape::Kind::Tube: addTube(); break;
        }
        Mesh placed;
        placed.append(mesh, placement());
        // Roughening follows placement because a sphere gets its true size there, and scaling
        // would stretch dents made earlier.
        if (shape.rough > 0) roughen(placed, shape.rough);
        return placed;
    }

private:
    /// Round shapes are built about y; sheets and extrusions across z.
    Mat4 placement() const {
        const Vec3 x = worldRight, y = worldUp, z = worldForward;
        auto byAxis = [&](const Mat4& alongX, const Mat4& alongY, const Mat4& alongZ) {
            return shape.axis == Shape::Axis::X ? alongX : shape.axis == Shape::Axis::Y ? alongY : alongZ;
        };
        switch (shape.kind) {
            case Shape::Kind::Box: return glm::translate(Mat4(1), shape.centre);
            // The ball is built with the longest side as its diameter and squeezed to fit: size
            // (2, 1, 1) gives radius 1 and scale (1, 0.5, 0.5).
            case Shape::Kind::Sphere: return glm::scale(Mat4(1), shape.size / std::max(sphereRadius() * 2, 1e-9f));
            case Shape::Kind::Cylinder:
            case Shape::Kind::Lathe: return byAxis(axes(-y, x, z), Mat4(1), axes(x, z, -y));
            // A sheet is built facing -z; axis X turns it to face -x and axis Y to face up.
            case Shape::Kind::Disc:
            case Shape::Kind::Quad: return byAxis(axes(-z, y, x), axes(x, z, -y), Mat4(1));
            case Shape::Kind::Extrusion: return byAxis(axes(z, y, x), axes(x, z, y), Mat4(1));
            case Shape::Kind::Tube: break;
        }
        return Mat4(1);
    }

    float sphereRadius() const { return std::max({shape.size.x, shape.size.y, shape.size.z}) / 2; }

    int sidesFor(float radius) const {
        if (shape.segments > 0) return shape.segments;
        return radius < 0.005f ? 8 : radius < 0.06f ? 16 : 20;
    }

    /// Into how many cells `length` is cut, on a shape whose second longest side is `breadth`.
    int cellsAlong(float length, float breadth = 0) const {
        float cell = shape.cell;
        // Dents need corners to move: a rough of 0.1 over a length of 10 gives max(0.2, 0.3125),
        // so 32 cells.
        if (cell <= 0 && shape.rough > 0) cell = std::max(shape.rough * 2, length / 32);
        if (cell <= 0) cell = breadth > landscapeSide ? breadth / 8 : usualCell;
        if (!style.divided && shape.rough <= 0) return 1;
        // The lower limit of 1 lets callers divide by the count, even for a length of 0.
        return std::clamp(roundToInt(length / cell), 1, mostCells);
    }

    /// Where the corners of a box's faces lie along one axis.
    std::vector<float> boxStations(int axis, float bevel) const {
        Vec3 size = shape.size;
        float middleSide = std::max(std::min(size.x, size.y), std::min(std::max(size.x, size.y), size.z));
        float half = size[axis] / 2, flat = half - bevel;
        int cells = cellsAlong(size[axis], middleSide);
        std::vector<float> stations;
        if (bevel > 0) stations.push_back(-half);
        // The cells share the flat middle, and a bevel adds one station at each end: size 2, bevel
        // 0.25 and one cell give -1, -0.75, 0.75 and 1.
        for (int i = 0; i <= cells; ++i) stations.push_back(flat * (2.0f * i / cells - 1));
        if (bevel > 0) stations.push_back(half);
        return stations;
    }

    void addBox() {
        struct Face {
            int across, up, out;
            float side, acrossSign;  // Seen from outside, a picture is upright and not mirrored.
        };
        constexpr Face faces[] = {{0, 1, 2, -1, 1},  {0, 1, 2, 1, -1}, {2, 1, 0, 1, 1},
                                  {2, 1, 0, -1, -1}, {0, 2, 1, 1, 1},  {0, 2, 1, -1, -1}};
        Vec3 half = shape.size / 2.0f;
        float bevel = std::min({shape.bevel, half.x, half.y, half.z});
        for (const Face& face : faces) {
            std::vector<float> across = boxStations(face.across, bevel), up = boxStations(face.up, bevel);
            addGrid(mesh, across.size() - 1, up.size() - 1, [&](int column, int row) {
                Vertex vertex;
                vertex.position[face.across] = across[column];
                vertex.position[face.up] = up[row];
                vertex.position[face.out] = half[face.out] * face.side;
                vertex.normal[face.out] = face.side;
                // Texture coordinates are taken before the bevel moves the position. In metres
                // they count the box's centre in, so boxes side by side continue one pattern.
                Vec3 p = style.metreUvs ? vertex.position + shape.centre
                                        : vertex.position / glm::max(shape.size, Vec3(1e-9f));
                vertex.uv = Vec2(p[face.across] * face.acrossSign, p[face.up]) + (style.metreUvs ? 0 : 0.5f);
                if (bevel > 0) {
                    // Each point is set `bevel` away from the nearest point of a smaller inner
                    // box. With half 1 and bevel 0.25, the edge point (1, 1, 0) has core (0.75,
                    // 0.75, 0) and lands at about (0.93, 0.93, 0); points on the flats stay put.
                    Vec3 core = glm::clamp(vertex.position, bevel - half, half - bevel);
                    vertex.normal = glm::normalize(vertex.position - core);
                    vertex.position = core + vertex.normal * bevel;
                }
                return vertex;
            });
        }
        taperAlong(static_cast<int>(shape.axis), shape.size[static_cast<int>(shape.axis)]);
    }

    /// Narrows the mesh, which is `length` long about its origin, towards the positive end of an axis.
    void taperAlong(int axis, float length) {
        if (shape.taper == Vec2(1) || length <= 0) return;
        int first = axis == 0 ? 1 : 0, second = axis == 2 ? 1 : 2;
        for (Vertex& vertex : mesh.vertices) {
            Vec2 slope = (shape.taper - 1.0f) / length;
            // Taper 0.5 over a length of 2 runs from scale 1 at -1 to 0.5 at +1; the floor keeps a
            // taper to a point from dividing by 0.
            Vec2 scale = glm::max(1.0f + slope * (vertex.position[axis] + length / 2), Vec2(1e-4f));
            Vec3 &p = vertex.position, &n = vertex.normal;
            // Normals come first: the formula, the inverse transpose of the taper, needs the
            // positions still unscaled, and n[axis] needs the two others already divided.
            n[first] /= scale.x;
            n[second] /= scale.y;
            n[axis] -= n[first] * p[first] * slope.x + n[second] * p[second] * slope.y;
            p[first] *= scale.x;
            p[second] *= scale.y;
        }
    }

    void addQuad() {
        Vec2 size = shape.size;
        float breadth = std::min(size.x, size.y);
        Vec2i cells(cellsAlong(size.x, breadth), cellsAlong(size.y, breadth));
        addGrid(mesh, cells.x, cells.y, [&](int column, int row) {
            Vec2 share = Vec2(column, row) / Vec2(cells);
            return Vertex{Vec3((share - 0.5f) * size, 0), -worldForward, style.metreUvs ? share * size : share};
        });
    }

    void addDisc() {
        int sides = shape.segments > 0 ? shape.segments : 48;  // Rings are looked at closely, through a scope.
        int rings = cellsAlong(shape.radius - shape.hole, shape.radius);
        addGrid(mesh, sides, rings, [&](int side, int ring) {
            Vec3 out = around(side, sides) * lerp(shape.hole, shape.radius, static_cast<float>(ring) / rings);
            Vec2 p(out.x, out.z);
            return Vertex{Vec3(p, 0), -worldForward, style.metreUvs ? p : p / (2 * shape.radius) + 0.5f};
        });
    }

    void addCylinder() {
        float half = shape.length / 2, top = shape.radius * shape.taper.x;
        float bevel = std::min({shape.bevel, (shape.radius - shape.hole) / 2, half});
        // The profile runs from the inner bottom outwards, up, and back in at the top;
        // neighbouring points that fall together, as with no bevel, are dropped by roundCorners.
        Shape::Outline profile{{shape.hole, -half, 0}};
        auto add = [&](float radius, float height) { profile.emplace_back(std::max(radius, 0.0f), height, 0); };
        add(shape.radius - bevel, -half);
        add(shape.radius, bevel - half);
        add(top, half - bevel);
        add(top - bevel, half);
        add(std::min(shape.hole, top), half);
        // Coming back to the first point marks a ring for addLathe, so the bore gets its own wall
        // instead of being closed through the axis.
        if (shape.hole > 0) add(shape.hole, -half);
        addLathe(profile);
    }

    void addSphere() {
        float radius = sphereRadius();
        int sides = shape.segments > 0 ? shape.segments : std::min(sidesFor(radius), 16), rows = (sides + 1) / 2;
        Vec2 uvSize = style.metreUvs ? Vec2(2, 1) * pi * radius : Vec2(1);
        addGrid(mesh, sides, rows, [&](int side, int row) {
            Vec2 share = Vec2(side, row) / Vec2(sides, rows);
            // sin(pi) is not quite 0 in floats, and the pole's corners must coincide for
            // addTriangle to drop the empty triangles.
            float girth = row == rows ? 0 : std::sin(pi * share.y);
            Vec3 normal = around(side, sides) * girth - worldUp * std::cos(pi * share.y);
            return Vertex{normal * radius, normal, share * uvSize};
        });
    }

    /// A profile that does not return to its first point is closed through the axis.
    void addLathe(Shape::Outline outline) {
        bool ring = Vec2(outline.front()) == Vec2(outline.back());
        if (ring) outline.pop_back();
        // A profile from (0.5, 0) first gets (0, 0), and the new edge becomes a flat cap.
        if (!ring && outline.front().x > 0) outline.insert(outline.begin(), Vec3(0, outline.front().y, 0));
        if (!ring && outline.back().x > 0) outline.emplace_back(0, outline.back().y, 0);
        Polygon profile = roundCorners(outline, ring);
        if (profile.size() < 2) return;
        // Edge normals point right of the way, which is outwards only on an anticlockwise profile.
        if (signedArea(profile) < 0) std::reverse(profile.begin(), profile.end());

        Bounds extent;
        for (Vec2 point : profile) extent.include(Vec3(point, 0));
        for (const OutlineEdge& edge : edgesOf(profile, ring)) addLatheBand(edge, extent);
    }

    void addLatheBand(const OutlineEdge& edge, const Bounds& extent) {
        const OutlineEdge::End &from = edge.ends[0], &to = edge.ends[1];
        // The widest radius of the whole profile sets the sides, so all bands have equal counts
        // and meet without gaps.
        float radius = extent.max.x;
        int sides = sidesFor(radius), rows = cellsAlong((to.distance - from.distance) / 2);
        bool isCap = from.point.y == to.point.y;
        addGrid(mesh, sides, rows, [&](int side, int row) {
            float t = static_cast<float>(row) / rows, turn = static_cast<float>(side) / sides;
            Vec2 point = glm::mix(from.point, to.point, t), normal = glm::mix(from.normal, to.normal, t);
            Vec3 out = around(side, sides), position = out * point.x + worldUp * point.y;
            Vec2 uv = style.metreUvs ? Vec2(turn * 2 * pi * radius, lerp(from.distance, to.distance, t))
                                     : Vec2(turn, inverseLerp(extent.min.y, extent.max.y, point.y));
            // Flat rings are mapped from above, since going round them by angle would squeeze the
            // picture at the middle.
            if (isCap) uv = Vec2(position.x, position.z) / (style.metreUvs ? 1 : 2 * radius) + 0.5f;
            return Vertex{position, out * normal.x + worldUp * normal.y, uv};
        });
    }

    void addExtrusion() {
        float bevel = std::min(shape.bevel, shape.length / 2);
        Polygon rim = addExtrudedWall(shape.outline, true, bevel);
        std::vector<Polygon> holes;
        for (const Shape::Outline& hole : shape.holes) {
            if (Polygon inner = addExtrudedWall(hole, false, bevel); !inner.empty()) holes.push_back(inner);
        }
        if (rim.empty()) return;

        // Read while the mesh holds only the walls, and before the taper, so the extent is that of
        // the full outline.
        Bounds extent = mesh.bounds();
        // One set of triangles serves both faces; addTriangle turns the winding for the side that
        // needs it.
        std::vector<Vec2> corners = triangulate(rim, holes);
        for (float side : {-1.0f, 1.0f}) {
            auto first = static_cast<std::uint32_t>(mesh.vertices.size());
            for (Vec2 p : corners) {
                Vec2 uv = style.metreUvs ? p : (p - Vec2(extent.min)) / Vec2(extent.size());
                mesh.vertices.push_back({Vec3(p, side * shape.length / 2), worldForward * side, uv});
            }
            for (auto i = first; i < mesh.vertices.size(); i += 3) addTriangle(mesh, i, i + 1, i + 2);
        }
        taperAlong(2, shape.length);
    }

    /// Returns the wall's edge on the flat faces, which the bevel has drawn in.
    Polygon addExtrudedWall(const Shape::Outline& outline, bool outer, float bevel) {
        Polygon polygon = roundCorners(outline, true);
        if (polygon.size() < 3) return {};
        // The outside is right of the way: outer walls run anticlockwise, while holes run
        // clockwise so that their walls face into the opening. triangulate needs the same.
        if ((signedArea(polygon) > 0) != outer) std::reverse(polygon.begin(), polygon.end());

        int cells = cellsAlong(shape.length), bevelRows = bevel > 0 ? 1 : 0;
        float half = shape.length / 2;
        Polygon rim;
        for (const OutlineEdge& edge : edgesOf(polygon, true)) {
            // One start point for each edge gives the closed rim. Taking the mitre away draws an
            // outer rim in and widens a hole.
            rim.push_back(edge.ends[0].point - edge.ends[0].mitre * bevel);
            addGrid(mesh, 1, cells + 2 * bevelRows, [&](int column, int row) {
                const OutlineEdge::End& end = edge.ends[column];
                int cell = row - bevelRows;
                Vertex vertex{Vec3(end.point, (half - bevel) * (2.0f * cell / cells - 1)), Vec3(end.normal, 0)};
                // Rows beyond the cells are the bevel's outer edge, with the face's normal so that
                // light blends round: half 1, bevel 0.1 and one cell put the rows at -1, -0.9, 0.9
                // and 1.
                if (cell < 0 || cell > cells) {
                    float side = cell < 0 ? -1 : 1;
                    vertex = {Vec3(end.point - end.mitre * bevel, half * side), worldForward * side};
                }
                vertex.uv = style.metreUvs ? Vec2(end.distance, vertex.position.z)
                                           : Vec2(column, inverseLerp(-half, half, vertex.position.z));
                return vertex;
            });
        }
        return rim;
    }

    /// A rod through the path's points, with rounded ends.
    void addTube() {
        struct Ring {
            Vec3 centre, along;
            float radius, distance, tilt;  // `tilt` is how far the normals lean along the tube.
        };
        const std::vector<Vec3>& path = shape.path;
        std::vector<Ring> rings;
        float distance = 0;
        for (std::size_t i = 0; i < path.size(); ++i) {
            Vec3 in = path[i] - path[i > 0 ? i - 1 : i], out = path[std::min(i + 1, path.size() - 1)] - path[i];
            distance += glm::length(in);
            Vec3 along = normalized(normalized(in) + normalized(out));
            // A path that doubles back or has a single point leaves no direction, and up stands in
            // for it.
            rings.push_back({path[i], along == Vec3() ? worldUp : along, 0, distance, 0});
        }
        for (Ring& ring : rings) {
            // Radii wait for this second loop because the taper needs the whole length.
            ring.radius = shape.radius * lerp(1.0f, shape.taper.x, inverseLerp(0, distance, ring.distance));
        }
        // Copies, since the insertions below would leave references dangling.
        const Ring first = rings.front(), last = rings.back();
        for (float tilt : {0.7f, 1.0f}) {
            // The added rings keep the end's centre; the tilt shrinks their girth, to sqrt(1 -
            // 0.49) = 0.71 of the radius and then to 0, while it pushes them outwards.
            rings.insert(rings.begin(), {first.centre, first.along, first.radius, -tilt * first.radius, -tilt});
            rings.push_back({last.centre, last.along, last.radius, distance + tilt * last.radius, tilt});
        }

        std::vector<Quat> frames{fromToRotation(worldUp, first.along)};
        for (std::size_t i = 1; i < rings.size(); ++i) {
            // Each frame carries on from the last one, so the rings do not twist against each
            // other.
            frames.push_back(fromToRotation(rings[i - 1].along, rings[i].along) * frames.back());
        }
        int sides = shape.segments > 0 ? shape.segments : 10;
        Vec2 uvSize = style.metreUvs ? Vec2(2 * pi * shape.radius, 1) : Vec2(1, 1 / std::max(distance, 1e-6f));
        addGrid(mesh, sides, rings.size() - 1, [&](int side, int row) {
            const Ring& ring = rings[row];
            Vec3 normal =
                frames[row] * around(side, sides) * std::sqrt(1 - ring.tilt * ring.tilt) + ring.along * ring.tilt;
            return Vertex{ring.centre + normal * ring.radius, normal,
                          Vec2(static_cast<float>(side) / sides, ring.distance) * uvSize};
        });
    }

    // Held by reference, so the builder must not outlive the shape.
    const Shape& shape;
    MeshStyle style;
    Mesh mesh;
};

}  // namespace

Mesh Shape::mesh(MeshStyle style) const {
    return ShapeBuilder(*this, style).build();
}

}  // namespace engine
