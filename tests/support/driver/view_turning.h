#pragma once

#include "engine/core/function_ref.h"
#include "engine/core/maths.h"

class Driver;

/// Degrees to the right and up that take one direction to another.
engine::Vec2 turnBetween(engine::Vec3 from, engine::Vec3 to);

/// Moves the mouse, as a player would, until the line of `sight` passes within `tolerance` degrees of `target`. Both
/// are asked anew after each move, and the game's sensitivity, inversion and smoothing are learnt on the way.
/// Tells whether it got there.
bool turnView(Driver& driver, engine::FunctionRef<engine::Ray()> sight, engine::FunctionRef<engine::Vec3()> target,
              float tolerance = 0.05f);
