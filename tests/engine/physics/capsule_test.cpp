/*
 * Drives a character capsule through loaded YAML scenes and checks where it ends up and what its
 * surroundings hear. The fixture loads one object named Walker and finds it again by that name, so
 * addWalker() must run before walk(). Some tests call move() directly and look at the result at
 * once. Others place objects and let frames pass, because the enter and exit events they expect
 * are read from the diary after those frames.
 */
#include "physics_test.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

class WalkingCapsule : public PhysicsTest {
protected:
    /// Its object's origin is at its feet.
    CharacterCapsule& addWalker() {
        // The capsule's centre lies 0.9 above the origin, so a position of height 0 means feet on
        // the ground, and the height limits in the tests are heights of the feet.
        load("- {name: Walker, components: [CharacterCapsule: {centre: [0, 0.9, 0]}]}");
        return get<CharacterCapsule>("Walker");
    }

    // Returns the position after the last stride. The strides are made back to back with no frame
    // between them, so the result depends on move() alone.
    Vec3 walk(Vec3 stride, int strides) {
        // The 0.2 downwards in each stride presses the walker to the ground, so that it comes down
        // again behind an obstacle instead of walking on at the height it had climbed to.
        for (int i = 0; i < strides; ++i) get<CharacterCapsule>("Walker").move(stride - worldUp * 0.2f);
        return object("Walker").position();
    }
};

TEST_F(WalkingCapsule, PushedAtRandomItNeverLeavesAClosedRoom) {
    // Sheets without thickness, with a leaning board, a pillar and a wedge-shaped corner to be squeezed into.
    load(R"(
- name: Room
  components:
    - MeshCollider:
        parts:
          - {cylinder: [4, 3], segments: 5, position: [0, 1.5, 0]}
          - {box: [3, 0.02, 5], position: [2, 1, 0], rotation: [0, 10, 55]}
          - {box: [0.02, 3, 6], position: [-2.2, 1.5, 0], rotation: [0, 12, 0]}
          - {box: [2, 0.25, 2], position: [0, 0.125, -2]}
          - {cylinder: [0.2, 3], position: [0, 1.5, 1.5]})");
    CharacterCapsule& walker = addWalker();
    walker.object().setPosition({0, 0.1f, 0});
    // Every fourth push is up to 20 long, far more than the room is wide, to try tunnelling
    // through the thin sheets; the others are at most 0.3, to work the walker into narrow places.
    for (int push = 0; push < 600; ++push) {
        Vec3 motion = randomInsideSphere() * (push % 4 == 0 ? 20.0f : 0.3f);
        // Repeating the same motion keeps pressing the walker into whatever stopped it, which a
        // single move would not do.
        for (int repeat = 0; repeat < 8; ++repeat) {
            walker.move(motion);
            Vec3 feet = walker.object().position();
            // The room is a five-sided cylinder of radius 4 about the origin, so the horizontal
            // distance from the origin tells whether the walker is still inside.
            ASSERT_LT(std::hypot(feet.x, feet.z), 3.7f) << push;
            ASSERT_GT(feet.y, -0.01f) << push;
            // The ceiling is at 3 and the walker is 2 * 0.9 = 1.8 tall, so its feet can rise to
            // 1.2; the rest is tolerance.
            ASSERT_LT(feet.y, 1.21f) << push;
        }
    }
}

TEST_F(WalkingCapsule, ItClimbsStepsAndGentleSlopesOnly) {
    struct Case {
        const char* obstacle;
        bool passes;
    };
    // The boxes are centred on their position, so one 0.56 high at height 0 is a step of 0.28 and
    // one of 0.7 a step of 0.35. The stairs rise by 0.2 three times, 0.3 apart. The last two hang
    // over the way: their undersides are at 2.35 - 0.5 = 1.85 and 2.1 - 0.5 = 1.6, just above and
    // clearly below a walker 1.8 tall.
    const Case cases[] = {
        {"{box: [9, 0.56, 2], position: [0, 0, 3]}", true},
        {"{box: [9, 0.7, 2], position: [0, 0, 3]}", false},
        {"{box: [9, 0.4, 1], position: [0, 0, 2]}, {box: [9, 0.8, 1], position: [0, 0, 2.3]}, {box: [9, 1.2, 1], "
         "position: [0, 0, 2.6]}",
         true},
        {"{box: [9, 0.01, 3], position: [0, 0, 2], rotation: [-35, 0, 0]}", true},
        {"{box: [9, 0.01, 3], position: [0, 0, 2], rotation: [-55, 0, 0]}", false},
        {"{box: [9, 1, 1], position: [0, 2.35, 3]}", true},
        {"{box: [9, 1, 1], position: [0, 2.1, 3]}", false},
    };
    addFloor();
    CharacterCapsule& walker = addWalker();
    for (const Case& example : cases) {
        // The outcome must not depend on the stride: 800 strides of 0.01 and 53 of 0.15 both cover
        // about 8 metres.
        for (float stride : {0.01f, 0.15f}) {
            SCOPED_TRACE(fmt::format("{} by {}", example.obstacle, stride));
            load(fmt::format("- {{name: Obstacle, components: [MeshCollider: {{parts: [{}]}}]}}", example.obstacle));
            walker.object().setPosition({});
            Vec3 end = walk({0, 0, stride}, roundToInt(8 / stride));
            // The obstacles end well before 6, so getting beyond it means having passed, not
            // standing on top.
            EXPECT_EQ(end.z > 6, example.passes) << end.z;
            // This holds in both outcomes: a walker that passed has come down again, and one that
            // was stopped has not crept up the obstacle. It rests about 0.01 above the floor.
            EXPECT_NEAR(end.y, 0.01f, 0.005f);
            EXPECT_TRUE(walker.grounded());
            // Removed at once, so that the next round's obstacle stands alone under the same name.
            object("Obstacle").destroyNow();
        }
    }
}

TEST_F(WalkingCapsule, ItSlidesAlongAWallReportsItAndStandsQuiteStill) {
    addFloor();
    load("- {name: Wall, position: [0, 0, 1.5], components: [BoxCollider: {size: [30, 5, 1]}]}");
    CharacterCapsule& walker = addWalker();
    watch("Walker");
    frames();
    // Along the wall nothing is lost: 50 strides of 0.1 give x = 5. Across it the walker stops at
    // 0.69, which is 0.31 short of the wall's face at 1.5 - 0.5 = 1.
    EXPECT_THAT(walk({0.1f, 0, 0.1f}, 50), IsNear(Vec3(5, 0.01f, 0.69f), 0.005f));
    EXPECT_THAT(heard(), Contains("Walker bump Wall"));
    EXPECT_TRUE(walker.move({0, -0.2f, 0}).onlyBelow());
    // The move straight down was stopped by the floor, and velocity() tells what was achieved, not
    // what was asked for.
    EXPECT_EQ(walker.velocity(), Vec3());
    EXPECT_FALSE(walker.move({0, 0.2f, 0}).below);
}

TEST_F(WalkingCapsule, VolumesNoticeItAlsoWhenItIsPlacedOrTheyAreSwitchedOnAgain) {
    load(R"(
- {name: Next, position: [10, 0, 0], components: [BoxCollider: {trigger: true}]}
- {name: Booth, position: [5, 0, 0], components: [BoxCollider: {trigger: true}, BoxCollider: {centre: [0, -0.9, 0]}]})");
    addWalker();
    watch("Booth");
    watch("Next");
    // Placed with setPosition(), not move(), so the volume has to notice a walker that never swept
    // into it.
    object("Walker").setPosition({5, 0, 0});
    frames(5);
    // The booth has a solid collider beside its trigger, yet exactly one event is expected.
    EXPECT_THAT(heard(), ElementsAre("Booth enter Walker"));
    object("Walker").setPosition({10, 0, 0});
    frames(5);
    EXPECT_THAT(heard(), ElementsAre("Booth exit Walker", "Next enter Walker"));
    // Off and on again between two frames: the walker is announced anew, with no exit before it.
    get<Collider>("Next").setEnabled(false);
    get<Collider>("Next").setEnabled(true);
    frames(5);
    EXPECT_THAT(heard(), ElementsAre("Next enter Walker"));
}

// The walker is looked at before the volume, which was switched on after it, so only the volume can tell.
TEST_F(WalkingCapsule, AVolumeThatComesOntoItNoticesItAlsoWhenBothMove) {
    addWalker();
    load("- {name: Gate, position: [5, 0, 0], components: [BoxCollider: {trigger: true}]}");
    watch("Gate");
    frames(5);
    object("Walker").setPosition({0, 0, 3});
    object("Gate").setPosition({0, 0.5f, 3});
    frames(5);
    EXPECT_THAT(heard(), ElementsAre("Gate enter Walker"));
    // This time only the gate moves, so the exit has to come from the volume's own motion.
    object("Gate").setPosition({-5, 0, 0});
    frames(5);
    EXPECT_THAT(heard(), ElementsAre("Gate exit Walker"));
}

TEST_F(WalkingCapsule, MovesMadeInPhysicsStepsAreShownEvenly) {
    class Legs : public Component {
        // Runs once for each physics step, with frameTime() as the length of that step; the speed
        // of 5 downwards keeps the walker on the floor.
        void onPhysicsStep() override { object().require<CharacterCapsule>().move(Vec3(0, -5, 3) * frameTime()); }
        void onFrame() override { object().rotate({0, 1, 0}); }
    };
    addFloor();
    addWalker().object().add<Legs>();
    frames(10);
    for (int frame = 0; frame < 12; ++frame) {
        float before = object("Walker").position().z;
        frames();
        // A speed of 3 at 60 frames a second is 0.05 for each frame. Showing the bare result of
        // the last physics step would make some frames jump and others stand still wherever steps
        // and frames do not coincide.
        ASSERT_NEAR(object("Walker").position().z - before, 3.0f / 60, 1e-4f);
    }
    // One degree in each of 10 + 12 = 22 frames: evening out the position must not undo a turn
    // made in onFrame().
    EXPECT_NEAR(object("Walker").euler().y, 22, 0.01f);
    EXPECT_NEAR(get<CharacterCapsule>("Walker").velocity().z, 3, 0.01f);
}
