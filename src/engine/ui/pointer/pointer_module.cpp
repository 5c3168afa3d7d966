/*
 * Reads the state of the mouse for one frame, and enters each pointer module with the router when
 * it is enabled.
 */
#include "engine/ui/pointer/pointer_module.h"

#include "engine/platform/platform.h"
#include "engine/scene/describe/type.h"
#include "engine/ui/pointer/pointer_router.h"

namespace engine {

MouseState MouseState::read() {
    MouseState mouse{.wheel = input::wheel()};
    if (!platform().cursorLocked()) mouse.position = input::mousePosition();
    // Must keep the order of `PointerButton`, by which the router matches the states to its
    // pointers.
    const Key keys[] = {Key::Mouse0, Key::Mouse1, Key::Mouse2};
    for (std::size_t i = 0; i < mouse.buttons.size(); ++i)
        mouse.buttons[i] = {input::pressed(keys[i]), input::held(keys[i]), input::released(keys[i])};
    return mouse;
}

void PointerModule::onEnable() {
    world().system<PointerRouter>().add(*this);
}

void PointerModule::describe(Type<PointerModule>& type) {
    type.members<&PointerModule::layers>();
}

}  // namespace engine
