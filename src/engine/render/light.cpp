/*
 * Keeps a light in the graphics system's list exactly while it is enabled, and lists the members
 * that its type description exposes.
 */
#include "engine/render/light.h"

#include "engine/render/graphics.h"
#include "engine/scene/describe/type.h"

namespace engine {

void Light::onEnable() {
    graphics().lights.push_back(this);
}

void Light::onDisable() {
    std::erase(graphics().lights, this);
}

void Light::describe(Type<Light>& type) {
    type.members<&Light::kind, &Light::color, &Light::intensity, &Light::range, &Light::spotAngle, &Light::shadows,
                 &Light::live, &Light::layers>();
}

}  // namespace engine
