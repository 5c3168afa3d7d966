/*
 * Gives the physics tests a scene fixture with a floor, a bullet and a diary of events. watch()
 * attaches a witness to a named object, the witness writes each event it hears into the fixture's
 * one diary, and heard() hands over the lines and empties it. Because all witnesses share that
 * diary, a test can check the order of events across objects as well as the events themselves.
 */
#pragma once

#include "engine/physics/character_capsule.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/hinge.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe/type.h"
#include "support/scene_test.h"

/// Writes what its object hears into a diary, as "Wall contact Shot".
class PhysicsWitness : public engine::Component,
                       public engine::ContactListener,
                       public engine::TriggerListener,
                       public engine::Overlap2DListener,
                       public engine::JointListener,
                       public engine::CapsuleListener {
public:
    // Borrowed from the fixture and set by watch(). note() uses it without a check, so a witness
    // added in another way needs it set before its object hears anything.
    std::vector<std::string>* diary = nullptr;
    // Optional; runs during the contact callback, after the line is written, so a test can look at
    // the bodies at the moment of the hit.
    std::function<void(const engine::Contact&)> atContact;

    void onContact(const engine::Contact& contact) override {
        note("contact " + contact.object.name);
        if (atContact) atContact(contact);
    }
    void onTriggerEnter(engine::Collider& other) override { note("enter " + other.object().name); }
    void onTriggerExit(engine::Collider& other) override { note("exit " + other.object().name); }
    void onOverlapBegin(engine::Collider2D& other) override { note("begin " + other.object().name); }
    void onOverlapEnd(engine::Collider2D& other) override { note("end " + other.object().name); }
    void onJointBreak() override { note("broke"); }
    void onCapsuleHit(const engine::CapsuleHit& hit) override { note("bump " + hit.collider.object().name); }

private:
    // The hearer's name comes first, so one hit between two watched objects gives two different
    // lines.
    void note(const std::string& event) { diary->push_back(object().name + " " + event); }
};

MATCHER_P2(IsNear, wanted, tolerance, "") {
    *result_listener << fmt::format("it is ({}, {}, {})", arg.x, arg.y, arg.z);
    // The tolerance is a distance, not a limit for each axis: being off by 0.004 in both x and y
    // is 0.0057 in all and fails a tolerance of 0.005.
    return glm::distance(arg, wanted) <= tolerance;
}

class PhysicsTest : public SceneTest {
protected:
    /// Its top is at height 0.
    void addFloor() { load("- {name: Floor, position: [0, -0.5, 0], components: [BoxCollider: {size: [40, 1, 40]}]}"); }

    // The object must already be loaded. The witness is returned so that a test can set atContact.
    PhysicsWitness& watch(const std::string& name) {
        auto& witness = object(name).add<PhysicsWitness>();
        witness.diary = &diary;
        return witness;
    }

    /// An 8 g bullet called "Shot".
    engine::RigidBody& shoot(engine::Vec3 from, engine::Vec3 velocity) {
        load(
            "- {name: Shot, components: [SphereCollider: {radius: 0.005}, RigidBody: {projectile: true, mass: "
            "0.008}]}");
        object("Shot").setPosition(from);
        // Set after loading, so the caller can still change the returned body, for example its
        // useGravity, before letting time pass.
        get<engine::RigidBody>("Shot").velocity = velocity;
        return get<engine::RigidBody>("Shot");
    }

    /// What has been heard since the last call.
    std::vector<std::string> heard() { return std::exchange(diary, {}); }

private:
    // Witnesses keep a pointer to this vector, so heard() swaps out its contents and leaves the
    // vector itself in place.
    std::vector<std::string> diary;
};
