/*
 * Asks the physics world direct questions, by ray, sphere, line and point, about colliders in
 * small scenes, first in three dimensions and then in two. Most answers are expected straight
 * after loading or changing an object, with no frame in between. The two-dimensional tests also
 * let frames pass, because begin and end events are delivered through the diary.
 */
#include "physics_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

using Queries = PhysicsTest;

TEST_F(Queries, EveryKindOfColliderIsFoundAtItsScaledAndTurnedSurface) {
    // Each shape reaches 0.5 from its origin along its own x axis. The stand turns that axis
    // towards the eye and doubles it, so the near surface is at 10 - 2 * 0.5 = 9. The mesh taken
    // from the renderer fills only the positive half of x, so a turn in the wrong direction would
    // put its surface at 10.
    const char* twoMetresDeep[] = {
        "BoxCollider: {size: [1, 0.6, 0.6]}",
        "SphereCollider: {radius: 0.5}",
        "CapsuleCollider: {radius: 0.2, height: 1, axis: X}",
        "CapsuleCollider: {radius: 0.5, height: 3}",
        "MeshCollider: {parts: [{cylinder: [0.3, 1], axis: x}]}",
        "MeshCollider: {}, MeshRenderer: {parts: [{box: [0.5, 1, 1], position: [0.25, 0, 0]}]}",
        "BoxCollider: {}, MeshRenderer: {parts: [{cylinder: [0.3, 1], axis: x}]}",
    };
    for (const char* components : twoMetresDeep) {
        SCOPED_TRACE(components);
        load(
            fmt::format("- {{name: Stand, position: [1, 2, 10], rotation: [0, 90, 0], scale: [2, 2, 2], "
                        "children: [{{name: Thing, components: [{}]}}]}}",
                        components));
        const Vec3 eye{1, 2, 0}, face{1, 2, 9};
        auto hit = castRay({eye, worldForward});
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->point, IsNear(face, 1e-4f));
        EXPECT_THAT(hit->normal, IsNear(-worldForward, 1e-3f));
        EXPECT_THAT(hit->collider->closestPoint(eye), IsNear(face, 1e-3f));
        // The distance is how far the sphere's centre travels: 9 less its radius of 0.5.
        EXPECT_NEAR(castSphere({eye, worldForward}, 0.5f).value().distance, 8.5f, 0.002f);
        // The line ends 0.01 before the surface; the two overlaps below enclose that surface from
        // both sides in the same way.
        EXPECT_FALSE(castLine(eye, {1, 2, 8.99f}));
        EXPECT_THAT(overlapSphere(eye, 8.99f), IsEmpty());
        EXPECT_THAT(overlapSphere(eye, 9.01f), ElementsAre(hit->collider));

        object("Stand").setLocalScale(Vec3(4));
        // Half a metre scaled by 4 is 2, so the surface moves to 10 - 2 = 8. No frame has passed
        // since the change, so the query itself has to see the new scale.
        EXPECT_NEAR(castRay({eye, worldForward}).value().distance, 8, 1e-4f);
        object("Stand").destroyNow();
    }
}

TEST_F(Queries, CastsSkipMaskedLayersIgnoredVolumesAndWhatTheyStartIn) {
    load(R"(
- {name: Around, components: [CapsuleCollider: {}]}
- {name: Volume, position: [0, 0, 3], components: [BoxCollider: {trigger: true}]}
- name: Cart
  components: [RigidBody: {kinematic: true}]
  children: [{name: Wheel, layer: 14, position: [0, 0, 5], components: [BoxCollider: {}]}]
- {name: Wall, position: [0, 0, 7], components: [BoxCollider: {}]})");
    // The ray starts inside the capsule called Around, which is therefore passed over.
    EXPECT_EQ(castRay({}).value().object().name, "Volume");
    // The ray meets the wheel's collider, but the hit's object is the cart, which carries the
    // rigid body.
    EXPECT_EQ(castRay({}, infinity, {}, Triggers::Ignore).value().object().name, "Cart");
    // The mask leaves out the wheel on layer 14, so the sphere goes on to the wall behind it.
    EXPECT_EQ(castSphere({}, 0.2f, 20, LayerMask::only(0), Triggers::Ignore).value().object().name, "Wall");
    object("Wheel").setLayer(0);
    get<Collider>("Volume").setEnabled(false);
    // Triggers are not ignored here, so the volume is passed over just because its collider is
    // switched off.
    EXPECT_EQ(castRay({}, infinity, LayerMask::only(0)).value().object().name, "Cart");
}

using FlatColliders = PhysicsTest;

TEST_F(FlatColliders, OverlapsEndBeforeTheyBeginAndTheLowerOrderHearsFirst) {
    load(R"(
- {name: Probe, position: [0, 0, 3], components: [CircleCollider2D: {radius: 0.1, contactOrder: 1}]}
- {name: A, components: [BoxCollider2D: {}]}
- {name: B, position: [1, 0, 0], components: [BoxCollider2D: {}]})");
    for (const char* name : {"Probe", "A", "B"}) watch(name);
    frames();
    // The probe lies 3 behind the boxes in depth, which does not count in two dimensions. Its
    // contactOrder of 1 makes it hear after the box.
    EXPECT_THAT(heard(), ElementsAre("A begin Probe", "Probe begin A"));
    object("Probe").setPosition({1, 0, 0});
    frames();
    EXPECT_THAT(heard(), ElementsAre("A end Probe", "Probe end A", "B begin Probe", "Probe begin B"));

    // With time standing still, switching a collider off and on must still give both an end and a
    // begin.
    setTimeScale(0);
    get<Collider2D>("B").setEnabled(false);
    get<Collider2D>("B").setEnabled(true);
    frames();
    EXPECT_THAT(heard(), ElementsAre("B end Probe", "Probe end B", "B begin Probe", "Probe begin B"));
}

TEST_F(FlatColliders, ABoxIsTurnedAndScaledWithItsObject) {
    load(R"(
- {name: Bar, position: [0, 0, 4], rotation: [0, 0, 45], scale: [4, 0.2, 1], components: [BoxCollider2D: {}]}
- {name: On, position: [1, 1, 0], components: [BoxCollider2D: {size: [0.2, 0.2]}]}
- {name: Beside, position: [1, -1, 0], components: [BoxCollider2D: {}]})");
    watch("Bar");
    frames();
    // The bar is 4 long and turned by 45 degrees, so it runs along y = x and its ends reach about
    // 1.41 on both axes. The point (1, 1) lies on it, while the box about (1, -1) comes no nearer
    // to its middle line than 0.7.
    EXPECT_THAT(heard(), ElementsAre("Bar begin On"));
    EXPECT_THAT(colliders2DAt({-1, -1}), ElementsAre(&get<Collider2D>("Bar")));
    EXPECT_THAT(colliders2DAt({-1, 1}), IsEmpty());
    // The ray meets the bar in the plane of its object, at depth 4, where it has travelled to x =
    // -1.
    EXPECT_NEAR(castRay2D({{0, 0, 0}, normalized(Vec3(-1, -1, 4))}).at(0).point.x, -1, 1e-4f);
}
