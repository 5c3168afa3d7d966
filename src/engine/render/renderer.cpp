/*
 * Keeps each enabled renderer in the graphics' shared list and tells whether a camera sees it, by
 * layer and frustum.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/describe/type.h"

namespace engine {

bool Renderer::visible() const {
    if (!activeAndEnabled()) return false;
    Bounds box = bounds();
    const std::vector<Camera*>& cameras = graphics().cameras;
    return std::any_of(cameras.begin(), cameras.end(), [&](const Camera* camera) {
        return camera->layers.has(object().layer()) && camera->frustum().touches(box);
    });
}

void Renderer::onEnable() {
    graphics().renderers.push_back(this);
}

// An override must call this, or the list keeps a pointer to a renderer that is disabled or gone.
void Renderer::onDisable() {
    std::erase(graphics().renderers, this);
    ++graphics().renderersGone;
}

void Renderer::describe(Type<Renderer>& type) {
    type.members<&Renderer::sortingOrder>().property<&Renderer::visible>();
}

}  // namespace engine
