/*
 * Runs rigid bodies and hinges in small scenes and compares positions, speeds and contact reports
 * with values worked out by hand. Tests load objects, watch() those whose events matter, let time
 * pass and then read heard(), which lists the events in order. Hinges adds a spring-driven target
 * plate. Tests that need a particular frame rate relaunch the game, which also gives them an empty
 * world.
 */
#include "physics_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

using Bodies = PhysicsTest;

TEST_F(Bodies, ADroppedBodyLandsOnItsChildCollidersAndReportsOneContact) {
    addFloor();
    load(R"(
- name: Crate
  position: [0, 2, 0]
  scale: [2, 2, 2]
  components: [RigidBody: {}]
  children:
    - {name: Base, position: [0, -0.25, 0], components: [BoxCollider: {size: [0.5, 0.1, 0.5]}]}
    - {name: Knob, components: [SphereCollider: {radius: 0.1}]})");
    watch("Floor");
    // Disabling the watcher does not keep contacts from it: Base is still expected to report one.
    watch("Base").setEnabled(false);
    watch("Crate").atContact = [](const Contact& contact) {
        EXPECT_THAT(contact.normal, IsNear(worldUp, 0.01f));
        // The crate falls 1.4 m, from 2 to 0.6, and sqrt(2 * 9.81 * 1.4) is 5.2. The sign is
        // positive because the floor moves up as seen from the crate.
        EXPECT_NEAR(contact.relativeVelocity.y, 5.2f, 0.3f);
    };
    seconds(3);
    // The crate's scale of 2 doubles everything below it: Base sits 0.5 lower and is 0.1 thick on
    // either side of its centre, so the crate rests at 0.6.
    EXPECT_THAT(object("Crate").position(), IsNear(Vec3(0, 0.6f, 0), 0.02f));
    // Lying there for the rest of the three seconds adds no further reports.
    EXPECT_THAT(heard(), ElementsAre("Floor contact Crate", "Base contact Floor", "Crate contact Floor"));

    // A body at rest has to notice that its support is gone and start falling.
    object("Floor").setActive(false);
    seconds(1);
    EXPECT_LT(object("Crate").position().y, -3);
}

TEST_F(Bodies, PushesFollowMassAxesAndDrag) {
    struct Case {
        void (*push)(RigidBody&);
        Vec3 velocity, spin;
    };
    // A cube of 2 kg and side 1, turned to face +x; its moment of inertia is 1/3.
    const Case cases[] = {
        {[](RigidBody& b) {
             // A force acts for one physics step of 0.02 s: 100 * 0.02 / 2 kg = 1 m/s.
             b.addForce({100, 0, 0});
         },
         {1, 0, 0},
         {}},
        {[](RigidBody& b) {
             // An acceleration leaves out the mass: 100 * 0.02 = 2 m/s.
             b.addForce({0, 100, 0}, Push::Acceleration);
         },
         {0, 2, 0},
         {}},
        {[](RigidBody& b) {
             // The cube's own z axis points along world x, and an impulse is divided by the mass
             // alone: 4 / 2 = 2.
             b.addLocalForce({0, 0, 4}, Push::Impulse);
         },
         {2, 0, 0},
         {}},
        {[](RigidBody& b) {
             b.addLocalTorque({0, 0, 1}, Push::Impulse);
         },
         {},
         {3, 0, 0}},
        {[](RigidBody& b) {
             // 100 divided by the inertia of 1/3 would be 300, but the spin is held at the default
             // limit of 7.
             b.addTorque({0, 100, 0}, Push::Impulse);
         },
         {},
         {0, 7, 0}},
        {[](RigidBody& b) {
             // The push lands half a metre above the centre, so it also turns the cube: 0.5 * 1 /
             // (1/3) = 1.5.
             b.addForceAt({0, 0, 1}, {0, 0.5f, 0}, Push::Impulse);
         },
         {0, 0, 0.5f},
         {1.5f, 0, 0}},
        {[](RigidBody& b) {
             // Distance is measured to the cube's surface, 2 m away. That is half the radius of 4,
             // so half the force remains: 100 * 0.02 / 2 = 1.
             b.addExplosionForce(200, {-2.5f, 0, 0}, 4);
         },
         {1, 0, 0},
         {}},
        {[](RigidBody& b) {
             // The surface is 4.5 m away, outside the radius, so nothing happens.
             b.addExplosionForce(200, {-5, 0, 0}, 4, 3);
         },
         {},
         {}},
        {[](RigidBody& b) { b.velocity.x = b.drag = 10; }, {10 / std::exp(1.0f), 0, 0}, {}},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(&example - cases);
        launch("--bare --fps 50");
        load(R"(- {name: Cube, rotation: [0, 90, 0],
                   components: [BoxCollider: {}, RigidBody: {mass: 2, useGravity: false, angularDrag: 0}]})");
        example.push(get<RigidBody>("Cube"));
        // Five frames at 50 a second are 0.1 s. With a drag of 10 the speed falls by a factor of e
        // in that time, as the last case expects.
        frames(5);
        EXPECT_THAT(get<RigidBody>("Cube").velocity, IsNear(example.velocity, 0.01f));
        EXPECT_THAT(get<RigidBody>("Cube").angularVelocity, IsNear(example.spin, 0.01f));
    }
}

TEST_F(Bodies, AKinematicBodyIsCarriedAndFallsWhenLetGo) {
    addFloor();
    load("- {name: Can, position: [0, 0.5, 0], components: [RigidBody: {}, BoxCollider: {}]}");
    seconds(2);
    get<RigidBody>("Can").kinematic = true;
    object("Can").setPosition({3, 2, 0});
    seconds(1);
    // Exactly equal: gravity must not move a kinematic body at all.
    EXPECT_EQ(object("Can").position(), Vec3(3, 2, 0));
    // The can had come to rest before it was carried, so it must wake up when it is let go.
    get<RigidBody>("Can").kinematic = false;
    seconds(2);
    EXPECT_THAT(object("Can").position(), IsNear(Vec3(3, 0.5f, 0), 0.02f));
}

TEST_F(Bodies, ThrownCasesStayOnAThinTableAndComeToRest) {
    load("- {name: Table, components: [MeshCollider: {parts: [{disc: 20, axis: y}]}]}");
    for (int i = 0; i < 40; ++i) {
        load(R"(- {name: Case, layer: Debris, position: [0, 1.5, 0], components: [
                   BoxCollider: {size: [0.01, 0.01, 0.02], bounciness: 0.5}, RigidBody: {mass: 0.004, maxAngularVelocity: 50}]})");
    }
    for (RigidBody* body : findAll<RigidBody>(Search::Active)) {
        // At 5 m/s a case covers 8 cm in a sixtieth of a second, several times its own length, and
        // could pass through a table without thickness.
        body->velocity = randomInsideSphere() * 5.0f;
        body->angularVelocity = randomInsideSphere() * 50.0f;
    }
    seconds(6);
    for (RigidBody* body : findAll<RigidBody>(Search::Active)) {
        // A case lies at 0.005 and stands on its end at 0.01, so both are accepted.
        EXPECT_THAT(body->object().position().y, testing::AllOf(testing::Gt(0), testing::Lt(0.011f)));
        // Exactly zero, as the bodies must have come to rest and not merely slowed down.
        EXPECT_EQ(body->velocity, Vec3());
    }
}

TEST_F(Bodies, AMovingBodyAdvancesEvenlyAtAnyFrameRate) {
    for (int fps : {20, 60, 240}) {
        launch(fmt::format("--bare --fps {}", fps));
        load("- {name: Ball, components: [RigidBody: {useGravity: false, velocity: [6, 0, 0]}]}");
        seconds(0.2);
        for (int frame = 0; frame < 20; ++frame) {
            float before = object("Ball").position().x;
            frames();
            // The step is 0.3 m at 20 frames a second and 0.025 m at 240. A position that changed
            // only with whole physics steps would stand still in some of the fast frames.
            ASSERT_NEAR(object("Ball").position().x - before, 6.0f / fps, 1e-4f) << fps;
        }
    }
}

TEST_F(Bodies, ABodyDestroyedInItsOwnContactHandlerHarmsNothing) {
    addFloor();
    // Once with destruction put off and once at once, in the middle of the contact report.
    for (auto destroy : {&Object::destroy, &Object::destroyNow}) {
        load(R"(
- {name: Bomb, position: [0, 1, 0], components: [RigidBody: {}, BoxCollider: {}, BoxCollider: {centre: [1, 0, 0]}]}
- {name: Ball, position: [5, 1, 0], components: [RigidBody: {}, SphereCollider: {}]})");
        watch("Bomb").atContact = [&](const Contact&) { (object("Bomb").*destroy)(); };
        watch("Ball");
        seconds(1);
        // The bomb's second box lands as well but must not report after the destruction, and the
        // ball's landing still has to arrive.
        EXPECT_THAT(heard(), ElementsAre("Bomb contact Floor", "Ball contact Floor"));
        EXPECT_EQ(findObject("/Bomb"), nullptr);
        // Frees the name, since the next pass loads another Ball.
        object("Ball").destroyNow();
    }
}

TEST_F(Bodies, WhatIsNotANumberIsRefusedWithAnErrorLine) {
    load("- {name: Ball, components: [SphereCollider: {}, RigidBody: {useGravity: false, velocity: [1, 0, 0]}]}");
    RigidBody& body = get<RigidBody>("Ball");
    frames(2);
    const Vec3 nonsense(std::nanf(""));
    guarded(body, "test", [&] { body.addForce(nonsense); });
    expectError("not finite");
    guarded(body, "test", [&] { body.object().setPosition(nonsense); });
    expectError("position");
    // A plain field accepts the value, so it is only found when the body is next simulated.
    body.velocity = nonsense;
    seconds(1);
    expectError("not finite");
    // The body has travelled on at its last valid 1 m/s, so neither the bad position nor the bad
    // velocity took hold.
    EXPECT_THAT(body.object().position(), IsNear(Vec3(1, 0, 0), 0.05f));
}

class Hinges : public PhysicsTest {
protected:
    /// A 20 cm steel plate that falls away from a shooter who looks along z.
    Hinge& addPlate() {
        load(R"(
- name: Stand
  position: [2, 1, 10]
  children:
    - name: Plate
      components:
        - MeshCollider: {parts: [{cylinder: [0.1, 0.01], axis: z, position: [0, 0.15, 0]}]}
        - RigidBody: {mass: 2.5}
        - Hinge: {axis: [-1, 0, 0], limits: [-90, 5], spring: 30, damper: 2})");
        return get<Hinge>("Plate");
    }

    // Leaves the spring switched on, so the hinge goes on holding the angle until useSpring is
    // cleared.
    void drive(Hinge& hinge, float angle) {
        hinge.useSpring = true;
        hinge.targetAngle = angle;
        seconds(0.5);
    }
};

TEST_F(Hinges, APlateStandsUpByItsSpringStaysWhenReleasedAndFallsToAShot) {
    Hinge& hinge = addPlate();
    drive(hinge, -90);
    EXPECT_NEAR(hinge.angle(), -90, 2);
    EXPECT_THAT(object("Plate").up(), IsNear(worldForward, 0.05f));
    // Five degrees is the upper limit, just past upright, so the plate's weight keeps it leaning
    // on the stop once the spring is off.
    drive(hinge, 5);
    hinge.useSpring = false;
    seconds(5);
    EXPECT_NEAR(hinge.angle(), 5, 1);

    shoot({2, 1.15f, 0}, {0, 0, 360});
    // The shot is removed on impact so that it cannot lie in the way of the falling plate.
    watch("Shot").atContact = [&](const Contact&) { object("Shot").destroy(); };
    seconds(0.7);
    EXPECT_NEAR(hinge.angle(), -90, 2);
    // Neither the swing nor the blow may pull the plate off its pivot.
    EXPECT_THAT(object("Plate").localPosition(), IsNear(Vec3(), 0.003f));
}

TEST_F(Hinges, AHingeKeepsItsRestPoseWhenSwitchedOffAndFollowsItsParent) {
    Hinge& hinge = addPlate();
    drive(hinge, -90);
    // The plate is lying down when it is switched off. If the hinge took that pose as its zero on
    // return, driving it to 0 would leave it lying.
    object("Stand").setActive(false);
    object("Stand").setPosition({5, 1, 0});
    object("Stand").setActive(true);
    drive(hinge, 0);
    object("Stand").setEuler({0, 90, 0});
    seconds(1);
    EXPECT_THAT(object("Plate").position(), IsNear(Vec3(5, 1, 0), 0.003f));
    EXPECT_THAT(object("Plate").forward(), IsNear(worldRight, 0.03f));
}

TEST_F(Hinges, AHingeBearsItsLoadAndBreaksUnderAShot) {
    load(R"(
- name: Sign
  position: [0, 2, 5]
  components: [BoxCollider: {size: [1, 1, 0.02]}, RigidBody: {}, Hinge: {anchor: [0, 0.5, 0], breakForce: 30}])");
    watch("Sign");
    seconds(1);
    EXPECT_THAT(heard(), IsEmpty());
    // This hits just below the pivot at 2.5, so the blow goes into the hinge instead of merely
    // swinging the sign.
    shoot({0, 2.45f, 0}, {0, 0, 360});
    watch("Shot").atContact = [&](const Contact&) { object("Shot").destroy(); };
    seconds(1);
    // The break is reported after the contacts that caused it.
    EXPECT_THAT(heard(), ElementsAre("Sign contact Shot", "Shot contact Sign", "Sign broke"));
    EXPECT_LT(object("Sign").position().y, 0);
}

TEST_F(Hinges, AChainSwingsAsOneAndItsEndFallsWhenItsLinkIsDestroyed) {
    load(R"(
- name: Link
  position: [0, 3, 0]
  components: [BoxCollider: {size: [0.1, 1, 0.1]}, RigidBody: {}, Hinge: {anchor: [0, 0.5, 0], axis: [0, 0, 1]}]
- name: End
  position: [0, 2, 0]
  components:
    - BoxCollider: {size: [0.1, 1, 0.1]}
    - RigidBody: {velocity: [2, 0, 0]}
    - Hinge: {anchor: [0, 0.5, 0], axis: [0, 0, 1], connectedBody: /Link, useSpring: true, spring: 5000})");
    seconds(5);
    float widest = 0;
    for (int frame = 0; frame < 150; ++frame) {
        frames();
        widest = std::max(widest, object("End").position().x);
        // The lower end of the link and the upper end of the other piece are the same point, in
        // every frame.
        ASSERT_THAT(object("End").pointToWorld({0, 0.5f, 0}),
                    IsNear(object("Link").pointToWorld({0, -0.5f, 0}), 0.01f));
        // The stiff spring keeps the two pieces in line, so they swing like a single rod.
        ASSERT_NEAR(get<Hinge>("End").angle(), 0, 5);
    }
    // Still swinging after five seconds, so the joints take little energy out of the motion.
    EXPECT_GT(widest, 0.3f);
    object("Link").destroy();
    seconds(1.5);
    // With the connected body gone the hinge has to let go, not hold on to the place where the
    // link was.
    EXPECT_LT(object("End").position().y, -3);
}
