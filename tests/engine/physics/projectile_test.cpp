/*
 * Fires the fixture's small bullet at thin sheets, a floor and a loose block, and checks the
 * events in the diary and the velocities afterwards. The bullet travels many times its own size in
 * one frame, so the tests rest on hits being found along its path rather than at its positions.
 */
#include "physics_test.h"

using namespace engine;
using testing::ElementsAre;

using Projectiles = PhysicsTest;

TEST_F(Projectiles, AShotPassesAThinVolumeAndStopsAtASheetOnItsParabola) {
    load(R"(
- {name: Glass, position: [0, 0, 99], components: [BoxCollider: {size: [4, 4, 0.001], trigger: true}]}
- {name: Ghost, layer: HeldWeapon, position: [0, 0, 50], components: [BoxCollider: {}]}
- {name: Paper, position: [0, 0, 100], components: [MeshCollider: {parts: [{disc: 1, axis: z}]}]}
- {name: Behind, position: [0, 0, 100.1], components: [BoxCollider: {size: [4, 4, 0.01], trigger: true}]})");
    // At 900 metres a second the shot covers 15 metres in a 60th of a second, while glass, paper
    // and the volume behind lie within little more than one metre.
    RigidBody& shot = shoot({}, {0, 0, 900});
    for (const char* name : {"Glass", "Ghost", "Paper", "Behind"}) watch(name);
    watch("Shot").atContact = [&](const Contact& contact) {
        float time = 100.0f / 900;
        // The flight takes 100 / 900 = 0.111 seconds, and the point of contact must lie lower by
        // gravity * 0.111² / 2.
        EXPECT_THAT(contact.point, IsNear(Vec3(0, 0, 100) + gravity * (time * time / 2), 0.001f));
        EXPECT_THAT(contact.normal, IsNear(-worldForward, 0.001f));
        EXPECT_NEAR(contact.relativeVelocity.z, -900, 0.1f);
        // The contact reports the speed before the hit, while the body already has the one after
        // it.
        EXPECT_NEAR(shot.velocity.z, 0, 0.1f);
    };
    seconds(0.3);
    // The exact list also proves silence: neither the ghost on the HeldWeapon layer nor the volume
    // just behind the paper may hear anything.
    EXPECT_THAT(heard(), ElementsAre("Glass enter Shot", "Shot enter Glass", "Glass exit Shot", "Shot exit Glass",
                                     "Paper contact Shot", "Shot contact Paper"));
}

TEST_F(Projectiles, AGlancingShotBouncesAndFliesOn) {
    load("- {name: Floor, components: [BoxCollider: {size: [9, 0.01, 900], bounciness: 1}]}");
    RigidBody& shot = shoot({0, 1, 0}, {0, -40, 300});
    watch("Shot");
    seconds(0.1);
    EXPECT_THAT(heard(), ElementsAre("Shot contact Floor"));
    // The floor's bounciness of 1 does not give the full 40 back: about half returns upwards, and
    // the slanting hit takes 36 from the forward speed.
    EXPECT_THAT(shot.velocity, IsNear(Vec3(0, 19.4f, 264), 1.0f));
}

TEST_F(Projectiles, AShotHandsItsMomentumToWhatItHits) {
    load(
        "- {name: Block, position: [0, 0, 5], components: [BoxCollider: {}, RigidBody: {mass: 2, useGravity: false}]}");
    shoot({}, {0, 0, 360}).useGravity = false;
    seconds(0.2);
    // Both go on together after the hit: 0.008 * 360 = 2.88 of momentum shared by 2.008 kilograms
    // gives about 1.43 metres a second.
    EXPECT_THAT(get<RigidBody>("Block").velocity, IsNear(Vec3(0, 0, 0.008f * 360 / 2.008f), 0.01f));
}
