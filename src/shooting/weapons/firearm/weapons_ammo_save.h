#pragma once

#include "engine/scene/component.h"

/// The ammunition of the player's weapon slots, as a save keeps it. Slot 0 is not used.
struct WeaponsAmmoSave {
    static constexpr int slotCount = 7;
    static constexpr int unlimited = -1;

    // These three are only part of the save format.
    int ammoA = 1;
    int ammoB = 10;
    bool testBool = false;

    int shotsTotal = 0;
    /// All of a slot's cartridges, the loaded ones included.
    engine::List<int> ammoTotal = engine::List<int>(slotCount, unlimited);
    /// What was last in a slot's weapon; below 0 until it has been held.
    engine::List<int> ammoLast = engine::List<int>(slotCount, -1);

    /// Whether the slot has a limited reserve.
    bool counts(int slot) const { return slot > 0 && ammoTotal.hasIndex(slot) && ammoTotal[slot] != unlimited; }

    static void describe(engine::Type<WeaponsAmmoSave>& type);
};
