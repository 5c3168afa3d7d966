#pragma once

#include "engine/core/maths.h"

// A component hears physics events by also inheriting one of these. It hears them while it is disabled too, and
// whether the collider is on its own object or only belongs to its object's body.
namespace engine {

class Collider;
class Collider2D;
class Object;
class RigidBody;

/// Two colliders have begun to touch, as one of them sees it.
struct Contact {
    Collider& collider;  ///< The other one.
    RigidBody* body;     ///< The other one's, if it has any.
    Object& object;      ///< The other one's body's object, or else its own.
    Vec3 point;
    Vec3 normal;            ///< Out of the other collider, towards the listener's.
    Vec3 relativeVelocity;  ///< The other's velocity less the listener's, from before the bounce.
};

class ContactListener {
public:
    /// Bodies already have their velocities from after the bounce. The struck object hears before a projectile.
    virtual void onContact(const Contact& contact) = 0;

protected:
    ~ContactListener() = default;
};

/// Both the volume and its visitor hear. Switching either off ends a visit without an exit.
class TriggerListener {
public:
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

/// Heard once in every frame, all ends before all begins. Switching a collider off ends its overlaps.
class Overlap2DListener {
public:
    virtual void onOverlapBegin(Collider2D& /*other*/) {}
    virtual void onOverlapEnd(Collider2D& /*other*/) {}

protected:
    ~Overlap2DListener() = default;
};

class JointListener {
public:
    virtual void onJointBreak() = 0;

protected:
    ~JointListener() = default;
};

struct CapsuleHit {
    Collider& collider;
    RigidBody* body;  ///< The collider's, if it has any.
    Vec3 point;
    Vec3 normal;
};

class CapsuleListener {
public:
    /// At the end of `CharacterCapsule::move`, once for each collider that the capsule ran into.
    virtual void onCapsuleHit(const CapsuleHit& hit) = 0;

protected:
    ~CapsuleListener() = default;
};

}  // namespace engine
