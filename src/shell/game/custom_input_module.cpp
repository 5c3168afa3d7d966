/*
 * Replaces the pointer position that the interface sees while the cursor is locked, and passes on
 * the rest of the mouse state as it was read.
 */
#include "shell/game/custom_input_module.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "shell/game/control_0.h"

using namespace engine;

MouseState CustomInputModule::readMouse() {
    MouseState mouse = MouseState::read();
    mouse.position = Control_0::cursorLocked ? lockedPosition() : input::mousePosition();
    return mouse;
}

Vec2 CustomInputModule::lockedPosition() const {
    if (!useCustomPos) return mainCamera()->viewportToScreen(Vec2(0.5f));
    if (customFromWorld) return mainCamera()->worldToScreen({customPos, 0});
    // The point is an offset from the centre here: on a 1920 by 1080 screen, (100, 50) becomes
    // (1060, 590).
    if (customFromCenter) return customPos + Vec2(platform().screenSize() / 2);
    return customFromView ? mainCamera()->viewportToScreen(customPos) : customPos;
}

void CustomInputModule::describe(Type<CustomInputModule>& type) {
    using T = CustomInputModule;
    type.base<PointerModule>()
        .members<&T::useCustomPos, &T::customFromWorld, &T::customFromCenter, &T::customFromView, &T::customPos>();
}
