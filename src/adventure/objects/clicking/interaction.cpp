/*
 * Answers small questions for clicking code from the current state of the cursor, the weapon and
 * the camera, and keeps no state itself.
 */
#include "adventure/objects/clicking/interaction.h"

#include "adventure/objects/inventory/obj_control.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "shell/game/control_0.h"
#include "shooting/weapons/firearm/weapon.h"

bool interactionAllowed(bool unlockedCursor, bool inactiveWeapon) {
    const bool weaponRaised = Weapon::currentWeapon && Weapon::currentWeapon->isActive;
    if (unlockedCursor && inactiveWeapon) return !(cursorIsLocked() && weaponRaised);
    if (inactiveWeapon) return !weaponRaised;
    // Reached with unlockedCursor alone or with neither switch; with neither the answer is true,
    // whatever the cursor and the weapon do.
    return !(unlockedCursor && cursorIsLocked());
}

bool cursorIsLocked() {
    return Control_0::cursorLocked && engine::platform().cursorLocked();
}

bool verbCoinMode() {
    return Control_0::android || Obj_Control::instance->useVerbCoin;
}

float distanceFromCamera(const engine::Object& object) {
    return glm::distance(engine::mainCamera()->object().position(), object.position());
}
