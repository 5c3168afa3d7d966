/*
 * Lists the ammunition fields for the engine's type description; the constants are left out.
 */
#include "shooting/weapons/firearm/weapons_ammo_save.h"

#include "engine/engine.h"

void WeaponsAmmoSave::describe(engine::Type<WeaponsAmmoSave>& type) {
    using T = WeaponsAmmoSave;
    type.members<&T::ammoA, &T::ammoB, &T::testBool, &T::shotsTotal, &T::ammoTotal, &T::ammoLast>();
}
