/*
 * Three small components that follow the state of a Weapon frame by frame and write nothing back
 * to it. One passes that state to the animator, one hides all but the scope while the eye is at
 * the sights, and one brings a pick-up back when its weapon is no longer held.
 */
#include "shooting/weapons/firearm/weapon_dressing.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "shooting/weapons/firearm/weapon.h"
#include "shooting/weapons/firearm/weapon_props.h"

using namespace engine;

void WeaponMotion::onFrame() {
    const Weapon& weapon = object().require<Weapon>();
    weapon.animator->setBool("Raised", weapon.isActive);
    // A reload outlasts the hands' work: the weapon is raised again before its bolt is let go.
    weapon.animator->setBool("Reloading", weapon.isReloading && !weapon.isActive);
    weapon.animator->setBool("Loaded", weapon.ammo > 0);
}

void WeaponMotion::describe(Type<WeaponMotion>&) {}

void ScopeSight::onLateFrame() {
    const bool atTheEye = object().require<Weapon>().zoomedIn();
    // Renderers are walked only in the frame in which the state changes.
    if (atTheEye == hidden) return;
    hidden = atTheEye;
    for (Renderer* renderer : object().componentsBelow<Renderer>(Search::All)) {
        if (!renderer->object().isWithin(*scope)) renderer->setEnabled(!hidden);
    }
}

void ScopeSight::describe(Type<ScopeSight>& type) {
    type.members<&ScopeSight::scope, &ScopeSight::hidden>();
}

void WeaponRest::onFrame() {
    if (!pickUp->object().active() && !weaponIsHeld()) pickUp->object().setActive(true);
}

// Compares names, not objects, so a held weapon from another template with the same weaponName
// also keeps the pick-up away.
bool WeaponRest::weaponIsHeld() const {
    return Weapon::currentWeapon &&
           Weapon::currentWeapon->weaponName == pickUp->weaponTemplate->prototype().require<Weapon>().weaponName;
}

void WeaponRest::describe(Type<WeaponRest>& type) {
    type.members<&WeaponRest::pickUp>();
}
