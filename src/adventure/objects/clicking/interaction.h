#pragma once

#include "engine/scene/object.h"

/// Whether the pointer may act on an object with these two switches. `unlockedCursor` alone refuses a locked cursor,
/// `inactiveWeapon` alone refuses a raised weapon, and together they refuse only the two at once.
bool interactionAllowed(bool unlockedCursor, bool inactiveWeapon);
/// Locked by the game and on the platform too.
bool cursorIsLocked();
/// Verbs are chosen on the coin instead of by the mouse buttons.
bool verbCoinMode();
float distanceFromCamera(const engine::Object& object);
