#pragma once

#include "engine/input/key.h"
#include "engine/scene/object.h"

class Driver;

// These work by raw input alone: with the mouse, with a finger on a touch device, and by turning the view while the
// cursor is locked. They step frames, and throw when a player could not do it.

void clickOn(Driver& driver, engine::Object& target, engine::Key button = engine::Key::Mouse0);
/// `destination` needs no collider or graphic: without one, the drag ends at its place.
void dragOnto(Driver& driver, engine::Object& source, engine::Object& destination);
