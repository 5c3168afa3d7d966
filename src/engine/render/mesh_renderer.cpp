/*
 * Offers a model's batches for drawing, each with its box in the world and its material settled.
 * `draw` culls by the list's frustum, while `addDraws` can also be called with a null one to get
 * them all.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/describe/type.h"

namespace engine {

const Model::Batches& MeshRenderer::batches() const {
    static const Model::Batches none;
    const Model* shown = shownModel();
    // The renderer's own material decides the texture coordinates of parts that name none.
    return shown ? shown->batches(material && material->tiled()) : none;
}

Bounds MeshRenderer::bounds() const {
    Bounds own;
    for (const auto& batch : batches()) {
        own.include(batch->bounds.min);
        own.include(batch->bounds.max);
    }
    // An empty box is handed back as it is, having no corners to transform.
    return own.empty() ? own : own.transformed(object().matrix());
}

void MeshRenderer::draw(DrawList& list) const {
    addDraws(list.meshes, &list.frustum);
}

void MeshRenderer::addDraws(std::vector<MeshDraw>& draws, const Frustum* frustum) const {
    static const Material plain;
    const Mat4& toWorld = object().matrix();
    for (const auto& batch : batches()) {
        Bounds box = batch->bounds.transformed(toWorld);
        if (frustum && !frustum->touches(box)) continue;
        // The batch's own material comes first, then the renderer's, then a plain one that is
        // static because its address outlives this call.
        const Material* used = batch->material ? batch->material.get() : material ? material.get() : &plain;
        draws.push_back({batch.get(), used, this, toWorld, box, color, object().layer(), sortingOrder});
    }
}

void MeshRenderer::describe(Type<MeshRenderer>& type) {
    type.base<Renderer>()
        .members<&MeshRenderer::parts, &MeshRenderer::model, &MeshRenderer::material, &MeshRenderer::color,
                 &MeshRenderer::castShadows>();
}

}  // namespace engine
