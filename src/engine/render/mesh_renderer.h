#pragma once

#include "engine/render/model.h"
#include "engine/render/renderer.h"

namespace engine {

class Frustum;
struct MeshDraw;

/// Draws a model: the `parts` written in place, or else the `model` asset.
class MeshRenderer : public Renderer {
public:
    PartList parts;
    ModelRef model;
    MaterialRef material;  ///< For the parts that name none.
    Color color;           ///< Multiplies every material's.
    bool castShadows = true;

    /// Null when it has neither.
    const Model* shownModel() const { return parts.model ? parts.model.get() : model.get(); }
    Bounds bounds() const override;
    void draw(DrawList& list) const override;
    /// One for each material; with a `frustum`, only those in it.
    void addDraws(std::vector<MeshDraw>& draws, const Frustum* frustum) const;

    static void describe(Type<MeshRenderer>& type);

private:
    const Model::Batches& batches() const;
};

}  // namespace engine
