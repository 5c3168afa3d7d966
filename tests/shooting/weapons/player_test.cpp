/*
 * Moves the player of the lane scene with keys and mouse, or through its own calls, and checks
 * where the feet, the eye and the view end up. Tests compare positions and angles before and after
 * an input, with waits between them for the motion to start or settle. Mouse input is given in
 * counts, of which 100 turn the view by 10 degrees.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "shell/game/control_0.h"
#include "shell/settings/inputs.h"
#include "shooting/weapons/lane_test.h"
#include "shooting/weapons/player/first_person_controller.h"

using namespace engine;

namespace {

class FirstPerson : public LaneTest {
protected:
    static Vec3 feet() { return player().object().position(); }
    static float eyeHeight() { return mainCamera()->object().position().y; }
    // Signed degrees from zero, so that a turn to the left reads as -45 and not 315; pitch works
    // the same way.
    static float heading() { return deltaAngle(0, mainCamera()->object().euler().y); }
    static float pitch() { return deltaAngle(0, mainCamera()->object().euler().x); }
};

}  // namespace

TEST_F(FirstPerson, WalksRunsAndCreepsAtItsSpeedsWithFootsteps) {
    const std::pair<const char*, float> gaits[] = {{"Z", 3}, {"LeftShift", 5.5f}, {"LeftControl", 1.5f}};
    for (int fps : {30, 144}) {
        // Starts the scene again for each frame rate, in place of the one from SetUp.
        launchLane(fmt::format("--fps {}", fps));
        for (const auto& [modifier, speed] : gaits) {
            standAt(5, -6);
            // Half a second to reach full speed, so that the distance over the next two seconds
            // gives a steady pace.
            play(fmt::format("hold {}\nhold W\nseconds 0.5", modifier));
            const float start = feet().z;
            const int steps = get<AudioSource>("Player").playCount();
            seconds(2);
            EXPECT_NEAR((feet().z - start) / 2, speed, 0.05) << modifier << " at " << fps;
            // The margin allows for where in a stride the count starts: 1.5 m/s may give one to
            // three sounds, 5.5 m/s five to seven.
            EXPECT_NEAR(get<AudioSource>("Player").playCount() - steps, speed + 0.7f, 1.3);
            play(fmt::format("release {}\nrelease W\nseconds 1", modifier));
            EXPECT_FALSE(player().isMoving);
        }
    }
}

TEST_F(FirstPerson, JumpsAndLandsAndWhenLockedCanOnlyCrouch) {
    seconds(1);
    const float standing = eyeHeight();
    play("key Space\nseconds 0.25");
    EXPECT_NEAR(eyeHeight() - standing, 0.57, 0.1);
    seconds(1);
    EXPECT_NEAR(eyeHeight(), standing, 0.001);
    EXPECT_EQ(get<AudioSource>("Player").lastPlayed().name(), "steps/land");

    const Vec3 place = feet();
    player().lockPlayerMove(true);
    // Space comes when the crouch is complete. A jump would by now have raised the eye by about
    // half a metre, far outside the 0.01 m allowed below.
    play("hold W\nhold LeftControl\nseconds 1\nkey Space\nseconds 0.2");
    EXPECT_LT(glm::distance(feet(), place), 0.001f);
    EXPECT_NEAR(standing - eyeHeight(), 0.45, 0.01);
}

TEST_F(FirstPerson, TheViewAnswersTheMouseAtOnceAndKeepsWithinItsLimits) {
    // 100 counts are worth 10 degrees, and more than 6 must show in the first frame although
    // smoothing is on. The rest arrives before smoothing is switched off, so the next 100 bring
    // the heading to 20 at once.
    play("look 100 0\nframes 1");
    EXPECT_GT(heading(), 6);
    play("seconds 0.3\nset Inputs.smoothMode false\nset Inputs.invertMouse true\nlook 100 50\nframes 1");
    EXPECT_NEAR(heading(), 20, 0.01);
    EXPECT_NEAR(pitch(), 5, 0.01);

    player().agent->m_MouseLook.clampHorizontalRotation = true;
    for (int side : {1, -1}) {
        // Five looks of 400 counts ask for 200 degrees, enough to cross from one limit to the
        // other on both axes.
        play(fmt::format("repeat 5\nlook {0} {0}\nframes 5\nend", side * 400));
        EXPECT_NEAR(heading(), side * 45, 0.1);
        EXPECT_NEAR(pitch(), side * 85, 0.1);
    }
}

TEST_F(FirstPerson, AScriptedTurnIgnoresTheMouseAndReportsItsEnd) {
    const Object& table = object("Table");
    player().setTargetLook(table);
    EXPECT_FALSE(Player_FPS::lookFinished);
    // The mouse asks for 50 degrees, which would show in the angle to the table if it were obeyed.
    play("look 500 0\nframes 1\nset Control_0.gameMode 2\nuntil Player_FPS.lookFinished == true 2");
    const Object& eye = mainCamera()->object();
    EXPECT_LT(angleBetween(eye.forward(), table.position() - eye.position()), 2);
    EXPECT_FALSE(player().agent->Lock_Move);
}

TEST_F(FirstPerson, RunningWidensTheViewWhenAskedTo) {
    standAt(-5, -6);
    player().agent->m_UseFovKick = true;
    play("hold W\nseconds 0.2\nhold LeftShift\nseconds 0.5");
    EXPECT_NEAR(mainCamera()->fieldOfView, 63, 0.2);
    play("release LeftShift\nseconds 1.2");
    // An exact comparison: the view must return fully to 60, not just come near it.
    EXPECT_EQ(mainCamera()->fieldOfView, 60);
}

TEST_F(FirstPerson, TheInteractionKeyTakesWhatIsInTheMiddleOfTheView) {
    play("aim \"Snub Revolver pick-up/Item\"\nkey Q\nuntil Weapon.currentWeapon != none 2");
    EXPECT_EQ(Weapon::currentWeaponIndex, -1);
    EXPECT_FALSE(object("Snub Revolver pick-up/Item").active());
}

TEST_F(FirstPerson, ItsRecordBringsBackPlaceViewAndWeapon) {
    take(revolver);
    play("look 300 -100\nseconds 0.5");
    const Player_FPSSav record = player().saveValues();
    const Vec3 place = feet();

    // Upsets everything the record holds: the view turns away, the player steps back and the
    // weapon is lowered. The angles expected below are those of the first look, 300 and -100
    // counts.
    play("look -700 300\nhold S\nseconds 0.5\nrelease S\nseconds 0.5\nkey G");
    player().loadValues(record);
    seconds(1);
    EXPECT_LT(glm::distance(feet(), place), 0.01f);
    EXPECT_NEAR(heading(), 30, 0.1);
    EXPECT_NEAR(pitch(), 10, 0.1);
    EXPECT_TRUE(Weapon::currentWeapon->isActive);
}
