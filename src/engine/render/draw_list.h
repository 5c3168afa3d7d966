#pragma once

#include <array>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/model.h"

namespace engine {

class Renderer;

struct MeshDraw {
    const Model::Batch* batch;
    const Material* material;
    const Renderer* owner;  ///< Tells one use of a batch from another, frame after frame.
    Mat4 toWorld;
    Bounds bounds;
    Color color;
    int layer;
    int sortingOrder;
};

struct FlatVertex {
    Vec3 position;
    Vec2 uv;
    Pixel color;  ///< With its alpha multiplied in.
};

/// Unlit, blended triangles that share a texture.
struct FlatDraw {
    const Texture* texture = nullptr;  ///< Null for plain colour.
    int sortingOrder = 0;
    Vec3 centre;  ///< What it is sorted by.
    bool additive = false;
    float softness = 0;  ///< Metres over which soft particles fade in front of a surface.
    std::size_t first = 0, count = 0;
};

/// Triangles gathered for one upload.
class FlatList {
public:
    /// The quads that follow belong to this draw.
    void begin(FlatDraw draw);
    /// Corners go round from the bottom left; the colours are those of the bottom and the top edge.
    void addQuad(const std::array<Vec3, 4>& corners, const Rect& uv, Color bottom, Color top);

    std::vector<FlatDraw> draws;
    std::vector<FlatVertex> vertices;
};

/// What one camera sees.
class DrawList {
public:
    explicit DrawList(const Camera& camera);

    /// How wide a pixel is at that place.
    float metresPerPixel(Vec3 place) const;
    float depthOf(Vec3 place) const { return glm::dot(place - eye, forward); }
    /// From its middle to one edge of a ribbon that runs `along` and faces the camera.
    Vec3 ribbonSide(Vec3 place, Vec3 along, float width) const;
    /// A square that faces the camera, turned by `degrees`.
    std::array<Vec3, 4> facingSquare(Vec3 centre, float halfSide, float degrees = 0) const;
    std::array<Vec3, 4> ribbon(Vec3 from, Vec3 to, float width) const;
    bool shows(const std::string& view) const;

    const Camera& camera;
    Frustum frustum;
    Vec3 eye, right, up, forward;
    std::vector<MeshDraw> meshes;
    FlatList flats;

private:
    float pixelAtOneMetre;
};

}  // namespace engine
