#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Obj_Weapon;

/// Tells the animator of the `Weapon` beside it how the weapon is held: "Raised", "Reloading" and "Loaded".
class WeaponMotion : public engine::Component {
public:
    static void describe(engine::Type<WeaponMotion>& type);

private:
    void onFrame() override;
};

/// A telescopic sight on the `Weapon` beside it, listed after it. At the eye a sight shows only what its lenses gather
/// from afar: the tube fills the view, and the kick would otherwise move the stock, the barrel, the flash and the smoke
/// into its field. So while the view is zoomed all the way in, nothing of the weapon but the scope's tube is drawn.
class ScopeSight : public engine::Component {
public:
    engine::Ref<engine::Object> scope;  ///< The tube, with its lining and reticle, and nothing else below it.

    bool hidden = false;  ///< The rest of the weapon is.

    static void describe(engine::Type<ScopeSight>& type);

private:
    void onLateFrame() override;  // After the weapon's pose has set the zoom of this frame.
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
