#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// Where a capsule touched something during a move.
struct CapsuleTouches {
    bool sides = false;
    bool above = false;
    bool below = false;

    bool onlyBelow() const { return below && !sides && !above; }
    static void describe(Type<CapsuleTouches>& type);
};

/// An upright capsule that a script walks about: no force moves it, and it has no gravity of its own. Its object may
/// also be placed directly. Moves made in physics steps are drawn smoothly.
class CharacterCapsule : public Collider {
public:
    float radius = 0.3f;
    float height = 1.8f;
    Vec3 centre;
    float stepHeight = 0.3f;
    float slopeLimit = 45;  ///< Degrees.
    float skin = 0.01f;     ///< The gap that it keeps to every surface.

    /// Goes as far as it can, sliding along what is in the way.
    CapsuleTouches move(Vec3 motion);
    // What the last move gave.
    bool grounded() const { return touches.below; }
    Vec3 velocity() const { return lastVelocity; }

    std::vector<ColliderShape> shapes() const override;
    bool roams() const override { return true; }
    static void describe(Type<CharacterCapsule>& type);

private:
    void onEnable() override;

    CapsuleTouches touches;
    Vec3 lastVelocity;
};

}  // namespace engine
