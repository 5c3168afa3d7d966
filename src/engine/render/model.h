#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

/// Shapes put together and merged by material. docs/rendering.md tells how a list of parts is written; the file
/// assets/models/NAME.yaml holds one.
class Model {
public:
    static constexpr AssetFormat format{"models", ".yaml"};

    struct Part {
        std::shared_ptr<const Shape> shape;
        Mat4 placement;
        MaterialRef material;
        Vec3 tint{1};
        /// Triangles wholly below this height in the model are left out of the picture: the ground hides them.
        float hiddenBelow = -infinity;
    };

    /// All that has one material.
    struct Batch : std::enable_shared_from_this<Batch> {
        MaterialRef material;  ///< Empty for the parts that leave it to the renderer.
        Mesh mesh;
        Bounds bounds;
    };
    using Batches = std::vector<std::shared_ptr<const Batch>>;

    /// Equal lists give the same model, so the copies of a template share their triangles.
    static std::shared_ptr<Model> read(const Data& parts);
    static std::shared_ptr<Model> load(const std::filesystem::path& file);

    /// Made at the first call. `metreUvs` is for the parts that name no material.
    const Batches& batches(bool metreUvs) const;
    const std::vector<Part>& allParts() const { return parts; }

private:
    static std::vector<Part> readParts(const Data& list);
    static std::vector<Part> readPart(const Data& data);
    static std::vector<Part> readContent(const Data& data);

    std::vector<Part> parts;
    mutable std::optional<Batches> built[2];
};

using ModelRef = AssetRef<Model>;

/// A model written in place.
struct PartList {
    std::shared_ptr<Model> model;

    static PartList fromData(const Data& data) { return {Model::read(data)}; }
};

}  // namespace engine
