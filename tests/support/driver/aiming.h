#pragma once

#include "engine/core/function_ref.h"
#include "engine/scene/object.h"

class Driver;

/// Turns the view until a shot fired now would hit the middle of `target`. As a marksman would, it holds over for the
/// drop of the held weapon's projectile, and follows the weapon's sway. With no firearm raised it turns the view there.
/// Steps frames, and throws when the target is covered or the view cannot be brought onto it.
void aimAt(Driver& driver, engine::Object& target);

/// Keeps pulling the sights towards `target`, also against recoil, for three seconds at most. `done` is asked in every
/// frame, and told by how many metres a shot would miss the middle.
void keepAimOn(Driver& driver, engine::Object& target, engine::FunctionRef<bool(float)> done);
