/*
 * Turns a light towards a point in the view and switches it by key. Keys are read in the frame
 * step, and the turning follows in the late step.
 */
#include "behaviours/props/flashlight.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "shell/game/control_0.h"
#include "shell/game/gui_control.h"

using namespace engine;

void Flashlight::onStart() {
    spotLight->setEnabled(isOn);
}

void Flashlight::onFrame() {
    if (input::pressed(Key::Z)) followCursor = !followCursor;
    if (!input::pressed(Key::F)) return;
    Gui_Control::instance->Play_Sound(sound, 1);
    // Flips the light's actual state, so the key still works after something else has switched it.
    isOn = !spotLight->enabled();
    spotLight->setEnabled(isOn);
}

void Flashlight::onLateFrame() {
    constexpr float depth = 10;
    const bool centred = Control_0::cursorLocked || !followCursor;
    const Vec2 spot = centred ? Vec2(platform().screenSize() / 2) : input::mousePosition();
    const Vec3 lit = object().position() + object().forward() * depth;
    // Both points lie 10 ahead. With a factor of 1, a frame of 0.02 seconds covers 2% of the way.
    object().lookAt(lerp(lit, mainCamera()->screenToWorld({spot, depth}), followFactor * frameTime()));
}

void Flashlight::describe(Type<Flashlight>& type) {
    using T = Flashlight;
    type.members<&T::isOn, &T::followCursor, &T::followFactor, &T::spotLight, &T::sound>();
}
