/*
 * Changes how lights, meshes and sprites look or stand while the game runs. `LightEffect`,
 * `PositionNoise` and `Scale2D` keep a reference state and work out each frame afresh from it, so
 * errors do not pile up. `SpriteMirror` runs a routine instead, and `MeshMaterial` acts on waking
 * and on calls, with one switch shared by all its instances.
 */
#include "behaviours/looks/looks.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "shell/feedback/console_msg.h"
#include "shell/feedback/gui_sound.h"

using namespace engine;

void LightEffect::onStart() {
    // Without a light the component switches itself off, so `onFrame` can rely on `light`.
    if (!light) return setEnabled(false);
    intensityLight = light->intensity;
    rangeLight = light->range;
    // Needs the intensity stored just above. An intensity of 0.5 with a variation of 0.3 gives a
    // limit of 0.65, which cuts the crest of 0.5 + 0.3 = 0.8.
    if (maxIntensity == derived) maxIntensity = intensityLight * (intensityVar + 1);
    if (maxRange == derived) maxRange = rangeLight * (rangeVar + 1);
    if (freqOffSet == derived) freqOffSet = randomFloat(0, 2 * pi);
}

void LightEffect::onFrame() {
    amplitude = static_cast<float>(std::cos(freqOffSet + gameTime() * freqRPM * 2 * pi));
    if (intensityVar > 0) light->intensity = varied(intensityLight, intensityVar, maxIntensity);
    if (rangeVar > 0) light->range = varied(rangeLight, rangeVar, maxRange);
}

float LightEffect::varied(float base, float variation, float limit) const {
    // Drawn anew on each call, so intensity and range flicker separately. With 0.1 the swing keeps
    // 90 to 100 percent of its size.
    const float chance = randomVar > 0 ? 1 - randomFloat(0, randomVar) : 1;
    return clamp(base + variation * amplitude * chance, 0, limit);
}

void LightEffect::describe(Type<LightEffect>& type) {
    using T = LightEffect;
    type.members<&T::light, &T::intensityVar, &T::rangeVar, &T::randomVar, &T::freqRPM, &T::freqOffSet,
                 &T::maxIntensity, &T::maxRange, &T::intensityLight, &T::rangeLight, &T::amplitude>();
}

void MeshMaterial::setMat() {
    if (mesh && matSimple && matSpecular) mesh->material = i ? matSpecular : matSimple;
}

void MeshMaterial::toogleAllMats() {
    i = !i;
    for (MeshMaterial* each : findAll<MeshMaterial>(Search::All)) each->setMat();
    Console_Msg::showMsg(i ? "Specular Enabled" : "Specular Disabled");
    GuiSound::playClick();
}

void MeshMaterial::describe(Type<MeshMaterial>& type) {
    using T = MeshMaterial;
    type.members<&T::i, &T::mesh, &T::matSimple, &T::matSpecular, &T::setMat, &T::toogleAllMats>();
}

namespace Fundamentals {

void PositionNoise::onWake() {
    constexpr int seedLimit = 99999;
    if (seed == 0) seed = randomInt(0, seedLimit);
}

void PositionNoise::onEnable() {
    // `local` must stay the same from here on, since `onFrame` adds its offset to this place in
    // the same space. Each enabling takes a new centre.
    m_initPosition = local ? object().localPosition() : object().position();
}

void PositionNoise::onFrame() {
    if (master() == 0) return;
    constexpr float axisSpacing = 50;  // Far enough apart in the noise that the axes move on their own.
    const float time = static_cast<float>(gameTime() * speed + seed);
    // Taking away 0.5 centres the noise, which runs from about 0 to 1, so a `power` of 2 drifts
    // about 1 to either side.
    auto drift = [time](int axis) { return perlinNoise(time + axis * axisSpacing, 0) - 0.5f; };
    m_positionResult = power * Vec3(drift(0), drift(1), drift(2)) * master();
    const Vec3 position = m_initPosition + m_positionResult;
    local ? object().setLocalPosition(position) : object().setPosition(position);
}

void PositionNoise::describe(Type<PositionNoise>& type) {
    using T = PositionNoise;
    type.members<&T::local, &T::power, &T::speed, &T::seed, &T::m_master, &T::m_initPosition, &T::m_positionResult>();
    type.property<&T::master, &T::setMaster>();
}

}  // namespace Fundamentals

float Scale2D::shrinkage() const {
    return scaleRate * mainCamera()->worldToViewport(object().position()).y;
}

void Scale2D::onStart() {
    // Adding the shrinkage that `onFrame` takes off leaves the object unchanged at first: scale 1
    // at height 0.5 gives 1.5, and so 0.5 at the top.
    if (scaleZero == 0) scaleZero = object().localScale().x + shrinkage();
}

void Scale2D::onFrame() {
    if (!active) return setEnabled(false);
    const float scale = scaleZero - shrinkage();
    object().setLocalScale(Vec3(clamp ? engine::clamp(scale, scaleMin, scaleMax) : scale));
}

void Scale2D::describe(Type<Scale2D>& type) {
    using T = Scale2D;
    type.members<&T::active, &T::scaleZero, &T::scaleRate, &T::clamp, &T::scaleMin, &T::scaleMax>();
}

void SpriteMirror::onEnable() {
    if (!sprite) sprite = object().component<SpriteRenderer>();
    if (!runOnEnable) return;
    // A routine left from an earlier enabling would flip the sprite as well and upset the rhythm.
    stop("runScript");
    start("runScript", runScript());
}

Routine SpriteMirror::runScript() {
    while (true) {
        // Waiting here gives up a frame on every pass, even with an `interval` of 0.
        co_await nextFrame();
        if (active) {
            if (mirrorX) sprite->flipX = !sprite->flipX;
            if (mirrorY) sprite->flipY = !sprite->flipY;
            co_await seconds(interval);
        } else {
            co_await nextFrame();
        }
    }
}

void SpriteMirror::describe(Type<SpriteMirror>& type) {
    using T = SpriteMirror;
    type.members<&T::active, &T::runOnEnable, &T::mirrorX, &T::mirrorY, &T::interval, &T::sprite>();
}
