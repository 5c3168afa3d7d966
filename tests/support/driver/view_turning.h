#pragma once

#include <optional>

#include "engine/core/function_ref.h"
#include "engine/core/maths.h"

class Driver;

/// Degrees to the right and up that take one direction to another.
engine::Vec2 turnBetween(engine::Vec3 from, engine::Vec3 to);

/// What turns the view: the mouse, or on a touch screen a finger that lies on the look pad for as long as this lives.
class LookingHand {
public:
    explicit LookingHand(Driver& driver) : driver(driver) {}
    LookingHand(const LookingHand&) = delete;
    ~LookingHand() { lift(); }

    /// Arrives in the next frame. A finger may need frames to get a grip first.
    void move(engine::Vec2 pixels);

private:
    void lift();

    Driver& driver;
    std::optional<engine::Vec2> finger;
};

/// Moves the hand, as a player would, until the line of `sight` passes within `tolerance` degrees of `target`. Both
/// are asked anew after each move, and the game's sensitivity, inversion and smoothing are learnt on the way.
/// Tells whether it got there.
bool turnView(Driver& driver, engine::FunctionRef<engine::Ray()> sight, engine::FunctionRef<engine::Vec3()> target,
              float tolerance = 0.05f);
