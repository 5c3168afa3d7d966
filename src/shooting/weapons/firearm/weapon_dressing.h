#pragma once

#include "engine/scene/component.h"

class Obj_Weapon;

/// Tells the animator of the `Weapon` beside it how the weapon is held: "Raised", "Reloading" and "Loaded".
class WeaponMotion : public engine::Component {
public:
    static void describe(engine::Type<WeaponMotion>& type);

private:
    void onFrame() override;
};

/// A weapon's place on a table. Its pick-up comes back once the player holds that weapon no longer.
class WeaponRest : public engine::Component {
public:
    engine::Ref<Obj_Weapon> pickUp;  ///< On another object, since it switches its own off.

    static void describe(engine::Type<WeaponRest>& type);

private:
    void onFrame() override;
    bool weaponIsHeld() const;
};
