/*
 * Builds collider shapes from the parts of models: `parts` wins if it has a model, and otherwise
 * every MeshRenderer on the object adds what it shows. Waking fails when there is neither.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe/type.h"

namespace engine {
namespace {

/// A real box is cheaper than its triangles and has an inside. Its bevel is too small to matter.
bool isPlainBox(const Shape& shape) {
    return shape.kind == Shape::Kind::Box && shape.taper == Vec2(1) && shape.rough == 0;
}

ColliderShape shapeOf(const Shape& shape, const Mat4& placement) {
    if (isPlainBox(shape)) {
        ColliderShape box = ColliderShape::filling(ColliderShape::Kind::Box, shape.centre, shape.size);
        // The part's placement goes on the left, so that the box is first fitted to the shape's
        // centre and size and then carried to the part's place.
        box.placement = placement * box.placement;
        return box;
    }
    Mesh mesh = shape.mesh();
    ColliderShape surface{ColliderShape::Kind::Mesh, placement};
    for (const Vertex& vertex : mesh.vertices) surface.mesh.vertices.push_back(vertex.position);
    // The mesh is a local object that is not used again, so its indices can be moved out rather
    // than copied.
    surface.mesh.indices = std::move(mesh.indices);
    return surface;
}

}  // namespace

std::vector<ColliderShape> MeshCollider::shapes() const {
    std::vector<ColliderShape> all;
    auto add = [&](const Model* model) {
        if (!model) return;
        for (const Model::Part& part : model->allParts()) all.push_back(shapeOf(*part.shape, part.placement));
    };
    add(parts.model.get());
    if (!parts.model) {
        for (const MeshRenderer* renderer : object().components<MeshRenderer>()) add(renderer->shownModel());
    }
    return all;
}

void MeshCollider::onWake() {
    if (!parts.model && !object().component<MeshRenderer>()) throw Error("it has neither parts nor a MeshRenderer");
}

void MeshCollider::describe(Type<MeshCollider>& type) {
    type.base<Collider>().members<&MeshCollider::parts>();
}

}  // namespace engine
