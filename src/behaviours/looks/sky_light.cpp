/*
 * Applies one of two lighting set-ups to the scene and remembers which. Cues, enabling, loading
 * and `SetSkyLight` all come down to `run`, which chooses the set-up, and `apply`, which writes it
 * to the current `Environment` and switches the listed objects. `modeA` holds the choice and is
 * the one value saved here.
 */
#include "behaviours/looks/sky_light.h"

#include "engine/engine.h"

using namespace engine;

void SkyLight::Mode::describe(Type<Mode>& type) {
    using T = Mode;
    type.members<&T::skyBox, &T::ambientMode, &T::ambientColor, &T::ambientSkyColor, &T::ambientEquatorColor,
                 &T::ambientGroundColor, &T::disableObjs, &T::enableObjs, &T::toggleObjs>();
}

void SkyLight::onEnable() {
    if (!updateOnEnable && !alwaysUpdateOnEnable) return Cued::onEnable();
    // Cleared after one use, so later enablings go to `Cued` unless `alwaysUpdateOnEnable` is set.
    updateOnEnable = false;
    run(true);
}

void SkyLight::onDisable() {
    if (runOnDisable) run(false);
}

void SkyLight::run(bool update) {
    if (!enabled()) return;
    if (!update && !toggleMode) return apply(ModeA);
    // The flip comes first, so a cue while `modeA` is true applies `ModeB`.
    if (!update) modeA = !modeA;
    apply(modeA ? ModeA : ModeB);
}

void SkyLight::apply(const Mode& mode) {
    currentMode = mode;
    Environment& environment = Environment::current();
    if (mode.skyBox) environment.sky = mode.skyBox;
    environment.ambientMode = mode.ambientMode;
    if (mode.ambientMode == AmbientMode::Gradient) {
        environment.ambientSkyColor = mode.ambientSkyColor;
        environment.ambientEquatorColor = mode.ambientEquatorColor;
        environment.ambientGroundColor = mode.ambientGroundColor;
    } else if (mode.ambientMode == AmbientMode::Flat) {
        environment.ambientColor = mode.ambientColor;
    }
    switchOn(mode.enableObjs);
    switchOff(mode.disableObjs);
    // These flip on every call, even when the same set-up is applied again.
    switchOver(mode.toggleObjs);
}

SkyLightSave SkyLight::saveValues(SkyLightSave record) const {
    record.modeA = modeA;
    return record;
}

void SkyLight::loadValues(const SkyLightSave& record) {
    // Otherwise the next enabling would apply the set-up a second time.
    updateOnEnable = false;
    modeA = record.modeA;
    run(true);
}

void SkyLight::describe(Type<SkyLight>& type) {
    using T = SkyLight;
    type.base<Cued>()
        .members<&T::toggleMode, &T::modeA, &T::updateOnEnable, &T::alwaysUpdateOnEnable, &T::ModeA, &T::ModeB,
                 &T::currentMode, &T::run>();
}

void SetSkyLight::run() {
    // Set before `run(true)`, which applies the choice without flipping it. A disabled `SkyLight`
    // just remembers it.
    skyLight->modeA = setModeA;
    skyLight->run(true);
}

void SetSkyLight::describe(Type<SetSkyLight>& type) {
    using T = SetSkyLight;
    type.base<Cued>().members<&T::skyLight, &T::setModeA, &T::run>();
}
