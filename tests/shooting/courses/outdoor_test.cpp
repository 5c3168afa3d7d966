/*
 * Plays the outdoor range by scripts: the guided tour, the timed steel drill and the rifle at long
 * distance. Each test launches the scene, and most get past the tour before they act. The drill
 * tests then take a pistol and stand at the start button, so they begin where a player would.
 * Results are read from the console's lines, from the target station and from the weapon display.
 * After a drill, one shared check asks whether the player has been given back full control.
 */
#include "adventure/interface/saves/sav_control.h"
#include "engine/ui/text.h"
#include "shell/feedback/console_msg.h"
#include "shell/game/control_0.h"
#include "shooting/weapons/display/wep_gui.h"
#include "shooting/weapons/firearm/weapon.h"
#include "shooting/weapons/targets/target_count.h"
#include "support/scene_test.h"

using namespace engine;

namespace {

class OutdoorTest : public SceneTest {
protected:
    void SetUp() override { launch("--scene outdoor"); }

    void skipTour() { play("include parts/outdoor_arrive.play"); }

    // The given text need only be part of the line. The limit is long enough for the lines of a
    // talk that come before it.
    void awaitLine(const std::string& text) {
        play(fmt::format("until Console_Msg.instance.console_msg.text has \"{}\" 70", text));
    }

    void standAt(float x, float z) { play(fmt::format("set Player:position [{},0.04,{}]\nseconds 0.3", x, z)); }

    void take(const std::string& weapon, float tableX) {
        standAt(tableX, -3);
        play(fmt::format("click \"{} pick-up/Item\"\nseconds 1", weapon));
    }

    // An empty magazine is reloaded first, and the shot waits until that is over. Any reload
    // therefore costs drill time, which is why the tests read the clock instead of assuming a
    // value. A weapon must be in hand.
    void shoot(const std::string& target) {
        if (Weapon::currentWeapon->ammo == 0) play("key R\nuntil Weapon.currentWeapon.isReloading == false 4");
        play(fmt::format("aim \"{}\"\nkey Mouse0\nseconds 0.25", target));
    }
};

class DrillTest : public OutdoorTest {
protected:
    // The tour has to be over first, because it holds the player while it runs. The last position
    // is the one from which the start button is pressed.
    void SetUp() override {
        OutdoorTest::SetUp();
        skipTour();
        take("Service Pistol", 4.6f);
        standAt(9.5f, -1.2f);
    }

    void pressStart() { play("click \"Start Drill\"\nuntil Control_0.gameMode == 2 2"); }

    // Escape skips the talk here, and the check makes sure that the same key press did not pause
    // the game as well.
    void startSkippingTheExplanation() {
        pressStart();
        awaitLine("Welcome to the Swing Targets Drill!");
        play("key Escape");
        awaitLine("Go!");
        EXPECT_FALSE(Control_0::gamePaused);
    }

    void shootEach(const std::string& kind, int count) {
        // The names count from 1: six paddles are "Paddle 1" to "Paddle 6".
        for (int i = 1; i <= count; ++i) shoot(fmt::format("{} {}", kind, i));
    }

    void expectFreePlay() {
        // The start button coming back marks the end of the drill. After that the mode, saving,
        // movement and turning must all be free again, with no station current and no timer
        // running.
        play(R"(until "Start Drill:active" == true 15
                seconds 0.2
                expect Control_0.gameMode == 1
                expect Sav_Control.instance.allowSaveGame == true
                expect Player:Player_FPS.lockPlayer == false
                expect Player:Player_FPS.agent.m_MouseLook.clampHorizontalRotation == false
                expect TargetCount.currentTargetCount == none
                expect WepGUI.instance.isTimerRunning == false)");
    }

    // Found by its name, because the current station is none once a drill is over.
    TargetCount& station() { return get<TargetCount>("Steel Field"); }
};

TEST_F(OutdoorTest, TourTurnsRightLeftAndAheadAndRunsOnlyOnce) {
    // A signed angle, positive to the right. A raw yaw of 340 degrees reads as -20, so a turn to
    // the left can be compared with a negative number.
    auto heading = [&] { return deltaAngle(0, object("Player").euler().y); };
    awaitLine("Attention! Use only pistol caliber guns");
    EXPECT_GT(heading(), 20);
    EXPECT_EQ(Control_0::gameMode, Mode::Busy);
    EXPECT_FALSE(Sav_Control::instance->allowSaveGame);
    awaitLine("You can press those Red Buttons");
    EXPECT_LT(heading(), -15);
    awaitLine("Now, choose a Gun from any table");
    EXPECT_NEAR(heading(), 0, 1);
    EXPECT_FALSE(object("Tour").active());

    // The tour has switched itself off. Switching it on again must leave the player in control,
    // with saving allowed.
    object("Tour").setActive(true);
    seconds(1);
    EXPECT_EQ(Control_0::gameMode, Mode::Play);
    EXPECT_TRUE(Sav_Control::instance->allowSaveGame);
}

TEST_F(OutdoorTest, EscapeEndsTheTourUnpausedAndStopsItsTurn) {
    skipTour();
    EXPECT_FALSE(Control_0::gamePaused);
    EXPECT_FALSE(Console_Msg::isShowingMsg());

    // The welcome was not read, so it comes again.
    object("Tour").setActive(true);
    awaitLine("To the right");
    play("key Escape\nseconds 1");
    // The full tour turns past 20 degrees at this point. Staying below 15 a second after Escape
    // shows that the turn was stopped, not merely hidden.
    EXPECT_LT(object("Player").euler().y, 15);
    EXPECT_EQ(Control_0::gameMode, Mode::Play);

    // Also when it is the way out of a pause.
    object("Tour").setActive(true);
    // Here the game is paused first, so a single Escape has to end both the pause and the tour.
    play("send Tour triggerScript\nseconds 1\nkey O\nexpect Control_0.gamePaused == true\nkey Escape\nseconds 1");
    EXPECT_FALSE(Control_0::gamePaused);
    EXPECT_EQ(Control_0::gameMode, Mode::Play);
}

// A button of the range answers a tap as it does a click, and so does the door back.
TEST_F(OutdoorTest, DrillRefusesEmptyHandsByClickOrTapAndTheDoorBackOpensEitherWay) {
    for (const char* platform : {"desktop", "touch"}) {
        SCOPED_TRACE(platform);
        launch(fmt::format("--scene outdoor --platform {}", platform));
        skipTour();
        standAt(9.5f, -1.2f);
        // The same script serves both platforms, with the click arriving as a tap on the touch
        // one.
        play("aim \"Start Drill\"\nclick \"Start Drill\"");
        awaitLine("Grab a Weapon before you Start the Drill!");
        // The refusal must come before the drill is switched on, not after it.
        EXPECT_FALSE(object("Drill").active());

        standAt(0, -9);
        play("aim \"Door to Indoor\"\nclick \"Door to Indoor\"\nuntil Scene_Control.isLoading == true 2");
    }
}

TEST_F(DrillTest, EveryTargetHitEarnsTheTimeBonusAndItRunsAgain) {
    pressStart();
    awaitLine("sequence of 25 targets");
    awaitLine("just hit the Red Plate over there");
    awaitLine("Go!");
    // The second run shows that nothing from the first is left in the targets, the score or the
    // clock.
    for (int run = 0; run < 2; ++run) {
        play("key Mouse1\nseconds 0.5");
        // A swinging gong is hard to hit: each has time to settle.
        for (const auto& [kind, count] : {std::pair{"Swinger", 4}, {"Paddle", 6}, {"Bar", 8}}) {
            // Two gongs in each of three rounds make 6 hits, the other targets add 4, 6 and 8, and
            // the red plate is the 25th. Each gong is thus hit three times in all.
            shootEach("Gong", 2);
            shootEach(kind, count);
        }
        if (run == 1) shootEach("Gong", 2);  // Fourth hits are misses.
        shoot("Red Plate");
        // The two extra shots of the second run add nothing, so the count is 25 in both.
        ASSERT_EQ(station().rawPoints, 25);
        // Read after the red plate has stopped the timer, so the console's line can be compared
        // with it.
        const float timeLeft = WepGUI::instance->currentTime;
        awaitLine("Time Bonus of " + formatNumber(timeLeft, "0.#") + " seconds.");

        // The second run counts 25 hits in 27 shots, which averages with 100 to about 96.3. With
        // 30 seconds left the time factor is 1.05, giving about 101.1, and the next line caps that
        // at 100.
        const float score = (1 + 0.1f * timeLeft / 60) * (100 + 100 * 25.0f / (run == 0 ? 25 : 27)) / 2;
        awaitLine("Final Score = " + formatNumber(std::min(score, 100.0f), "0") + "% - Perfect!");
        expectFreePlay();

        // Starting again leads straight to the next pass of the loop. After the second pass a
        // third drill is under way when the test ends.
        pressStart();
        awaitLine("Get Ready...");
        awaitLine("Go!");
    }
}

TEST_F(DrillTest, RedPlateEndsItEarly) {
    startSkippingTheExplanation();
    play("key Mouse1\nseconds 0.5");
    shootEach("Bar", 8);
    shootEach("Paddle", 6);
    // Eight bars, six paddles and the red plate make 15 points, but this shot is the sixteenth. 15
    // of 16 is 93.75, shown as 94%.
    shoot("Bar 8");  // It has scored already.
    shoot("Red Plate");
    EXPECT_FALSE(WepGUI::instance->isTimerRunning);
    awaitLine("Final Score = 15 / Precision: 94%");
    awaitLine("Final Score = 58% - You can do better next time!");
    expectFreePlay();
}

TEST_F(DrillTest, TimeRunsOutAndAScoreOfNothingIsWritten) {
    startSkippingTheExplanation();
    seconds(59);
    // Still running after 59 seconds, so the end that follows comes from the clock and not from
    // anything earlier.
    EXPECT_TRUE(station().active);
    awaitLine("Final Score = 0% - Too low... you need some urgent training!");
    play("expect Flash_Color.instance.Flashing == true");
    // A score of zero has to be written out, not left blank.
    EXPECT_EQ(WepGUI::instance->pointsUI->text, "0");
    expectFreePlay();
}

TEST_F(DrillTest, CancellingShowsNoResult) {
    startSkippingTheExplanation();
    play("click \"Cancel Drill\"");
    expectFreePlay();
    // A result that was merely delayed would take control away again within this time.
    seconds(4);
    EXPECT_EQ(Control_0::gameMode, Mode::Play);
}

TEST_F(DrillTest, SaveMadeInMidDrillLoadsFromTheMainMenuWithThePlayerFree) {
    startSkippingTheExplanation();
    // Saves in the middle of the drill and loads at once. The timer must not go on after the load.
    play("call SettingsControl.instance.setLanguage 0\nkey F5\nseconds 3\nkey F7\nseconds 3");
    EXPECT_FALSE(WepGUI::instance->isTimerRunning);

    launch("");
    // Loading has to be seen to begin before its end is awaited, or the second wait would pass at
    // once.
    play(
        "include parts/wait_for_menu.play\nclick Continue\nuntil Sav_Control.gameLoading == true\n"
        "until Sav_Control.gameLoading == false");
    skipTour();
    // The place in front of the start button from SetUp, which shows that the saved position was
    // loaded and not the scene's own starting point.
    EXPECT_NEAR(object("Player").position().x, 9.5f, 0.01f);
    expectFreePlay();
}

TEST_F(OutdoorTest, PrecisionRifleHitsEachSetOfTargetsAt300Metres) {
    skipTour();
    take("Precision Rifle", -4.6f);
    standAt(-3.9f, -1.2f);
    struct Set {
        const char *button, *target;
        float points;
    };
    // A hit counts 1 on the gong and on the plate, but 100 in the red of the precision target.
    for (const Set& set : {Set{"General", "General Targets/300 m/Station/Gong", 1},
                           Set{"Precision", "Precision Targets/300 m/Station/Target/Red", 100},
                           Set{"Dynamic", "Dynamic Plates/300 m/Station/Middle", 1}}) {
        SCOPED_TRACE(set.button);
        // The rifle is lowered so that the button can be clicked, which brings up the set of
        // targets to be shot.
        play(fmt::format("key G\nseconds 0.5\nclick \"Column 1/{}\"\nseconds 1", set.button));
        // Pressed only if the rifle is still down, since the same key would otherwise lower it
        // again.
        if (!Weapon::currentWeapon->isActive) play("key G");
        play("seconds 0.5\nkey Mouse1\nseconds 3");
        shoot(set.target);
        // At 300 m the bullet needs time to arrive before the score is read.
        seconds(1.5);
        EXPECT_EQ(TargetCount::currentTargetCount->points, set.points);
    }
}

}  // namespace
