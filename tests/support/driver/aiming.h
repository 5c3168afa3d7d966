#pragma once

#include "engine/scene/object.h"

class Driver;

/// Moves the mouse until a shot fired now would hit the middle of `target`. As a marksman would, it holds over for the
/// drop of the held weapon's projectile, and follows the weapon's sway. With no firearm raised it turns the view there.
/// Steps frames, and throws when the target is covered or the view cannot be brought onto it.
void aimAt(Driver& driver, engine::Object& target);
