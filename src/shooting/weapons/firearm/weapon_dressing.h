#pragma once

#include "engine/core/list.h"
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
/// from afar; the weapon's own barrel, flash and smoke, which its tube hides from every other angle, would show through
/// it as the kick moves the tube about the eye. So while the view is zoomed all the way in they are not drawn.
class ScopeSight : public engine::Component {
public:
    engine::List<engine::Ref<engine::Object>> hiddenAtTheEye;  ///< With every renderer below them.

    bool hidden = false;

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
