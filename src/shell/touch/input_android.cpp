/*
 * Holds the write side of the button flags that the on-screen controls share with the game.
 * sendInput stores the state in the static flag of its key, and for a few keys also acts at once.
 * The flags are level values: they stay as sent until the next send for that key.
 */
#include "shell/touch/input_android.h"

#include <utility>

#include "adventure/objects/inventory/obj_control.h"
#include "adventure/objects/inventory/obj_custom.h"
#include "engine/engine.h"
#include "shooting/weapons/ballistics/bullet_holes.h"
#include "shooting/weapons/shell_services.h"

using namespace engine;

void InputAndroid::sendInput(KeyButton key, bool active) {
    switch (key) {
        case KeyButton::None: break;
        case KeyButton::Crouch: Crouch = active; break;
        case KeyButton::Run: Run = active; break;
        case KeyButton::Jump: Jump = active; break;
        case KeyButton::Reload: Reload = active; break;
        case KeyButton::Switch: Switch = active; break;
        case KeyButton::LaserSpot: LaserSpot = active; break;
        case KeyButton::Target: Target = active; break;
        case KeyButton::RightAction: RightAction = active; break;
        case KeyButton::Inventory: Inventory = active; break;
        // exchange returns the old value, so Fire_Last is the state before this send, not that of
        // the last frame. From idle, sending true gives Fire true and Fire_Last false; a second
        // true makes both true. Aim and LeftAction work alike.
        case KeyButton::Fire: Fire_Last = std::exchange(Fire, active); break;
        case KeyButton::Aim: Aim_Last = std::exchange(Aim, active); break;
        case KeyButton::LeftAction: LeftAction_Last = std::exchange(LeftAction, active); break;
        case KeyButton::inputTest:
            inputTest = active;
            logInfo("inputTest = {}", formatBool(active));
            break;
        case KeyButton::Flashlight:
            Flashlight = active;
            // Runs for the press alone, as a release would call it a second time.
            if (active) Obj_Control::instance->objCustom->getLamparina();
            break;
        case KeyButton::ClearTarget:
            // This key has no flag to hold, so its release has nothing to do.
            if (!active) break;
            logInfo("Rodando ClearTarget");
            BulletHolePool::clearPool();
            playKeySound();
            break;
        // Every enumerator has a case above, so this takes values from outside the enum, such as a
        // number cast to it.
        default: logInfo("Input Vazio");
    }
}

void InputAndroid::describe(Type<InputAndroid>& type) {
    describeStick(type);
    using T = InputAndroid;
    type.members<&T::total, &T::inputMove, &T::inputRotation, &T::inputTest, &T::Crouch, &T::Run, &T::Jump, &T::Fire,
                 &T::Reload, &T::Aim, &T::Flashlight, &T::Switch, &T::LaserSpot, &T::Target, &T::LeftAction,
                 &T::RightAction, &T::Inventory, &T::Fire_Last, &T::Aim_Last, &T::LeftAction_Last, &T::sendInput>();
}
