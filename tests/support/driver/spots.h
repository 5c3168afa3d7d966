#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"

// Where on an object a pointer could be put. Spots are listed from the object's middle outwards.

bool isOnCanvas(const engine::Object& target);

/// Points in the colliders on and under `target` that the pointer can meet; empty when there are none.
std::vector<engine::Vec3> colliderSpots(const engine::Object& target);

/// The spots of an interface element, of its colliders or else its own place, as far as they are on the screen.
std::vector<engine::Vec2> screenSpots(const engine::Object& target);

/// The first spot at which the pointer meets `target`, and if possible not a part of it that takes clicks of its own.
/// What is `carried` by the pointer covers nothing. Throws, saying what is in the way, when there is none.
engine::Vec2 uncoveredSpot(const engine::Object& target, const engine::Object* carried = nullptr);
