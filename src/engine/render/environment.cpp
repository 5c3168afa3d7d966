/*
 * Decides which environment is in force and works out its ambient light from the sky or from set
 * colours. Enabled environments form a stack in graphics() whose last entry counts, so disabling
 * it hands over to the one enabled before. The first ambient light is recorded once, for the
 * Custom mode to return to.
 */
#include "engine/render/environment.h"

#include "engine/render/graphics.h"
#include "engine/scene/describe/type.h"

namespace engine {
namespace {

/// How much of the sky's brightness arrives as ambient light, leaving room for the sun.
constexpr float skyShare = 0.8f;

AmbientLight lightOf(const Sky& sky) {
    auto dimmed = [](Color color) { return lerp(Color{0, 0, 0}, color, skyShare); };
    // With clouds at 0.4, the cloud colour gets a share of 0.16 in the light from overhead.
    Color overhead = lerp(lerp(sky.zenith, sky.horizon, 0.65f), sky.cloudColor, sky.clouds * 0.4f);
    return {dimmed(overhead), dimmed(lerp(overhead, sky.ground, 0.25f)), sky.ground};
}

}  // namespace

void Sky::describe(Type<Sky>& type) {
    type.members<&Sky::zenith, &Sky::horizon, &Sky::ground, &Sky::clouds, &Sky::cloudColor, &Sky::sunSize>();
}

Environment& Environment::current() {
    if (!graphics().environments.empty()) return *graphics().environments.back();
    // It may be asked for by a component that wakes before it.
    Environment* found = findFirst<Environment>();
    if (!found) return Object::create("Environment").add<Environment>();
    // Records the light before the caller can change the settings; the later onEnable() then
    // leaves it as it is.
    found->keepFirstAmbient();
    return *found;
}

AmbientLight Environment::ambient() const {
    if (ambientMode == AmbientMode::Sky && sky) return lightOf(*sky);
    if (ambientMode == AmbientMode::Flat) return {ambientColor, ambientColor, ambientColor};
    // While the first light is still being recorded there is none to return, so Custom falls
    // through to the gradient colours, as Sky does without a sky.
    if (ambientMode == AmbientMode::Custom && firstAmbient) return *firstAmbient;
    return {ambientSkyColor, ambientEquatorColor, ambientGroundColor};
}

void Environment::keepFirstAmbient() {
    if (!firstAmbient) firstAmbient = ambient();
}

void Environment::onEnable() {
    keepFirstAmbient();
    graphics().environments.push_back(this);
}

void Environment::onDisable() {
    std::erase(graphics().environments, this);
}

void Environment::describe(Type<Environment>& type) {
    type.members<&Environment::sky, &Environment::ambientMode, &Environment::ambientColor,
                 &Environment::ambientSkyColor, &Environment::ambientEquatorColor, &Environment::ambientGroundColor,
                 &Environment::fogColor, &Environment::fogDistance>();
}

}  // namespace engine
