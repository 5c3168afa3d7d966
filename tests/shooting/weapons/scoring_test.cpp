/*
 * Shoots at the ring target, the gong and the plates of the lane scene and checks the score in the
 * station, on the console and on the weapon display. Most tests send bullets from 3 m with fire or
 * shootAt, which count a shot without using the held weapon. WholeSeries instead plays a full
 * series by raw input and works the score out again from the holes. A station counts while the
 * player stands in its booth, so moving the player also decides who gets the points.
 */
#include <set>

#include "engine/physics/hinge.h"
#include "shooting/weapons/ballistics/bullet_holes.h"
#include "shooting/weapons/display/wep_gui.h"
#include "shooting/weapons/lane_test.h"
#include "shooting/weapons/targets/booths.h"
#include "shooting/weapons/targets/target_plate.h"

using namespace engine;

namespace {

/// In the ring target's booth, with the pistol.
class Scoring : public LaneTest {
protected:
    // The player enters the booth before the tests change the station's settings, which they do on
    // the running scene.
    void SetUp() override {
        launchLane();
        standAt(0);
        take(pistol);
    }
    Vec3 centre() { return object("Red").position(); }
    // Shots go 0.2 m above a plate's own position.
    Vec3 faceOf(const std::string& plate) { return object(plate).position() + Vec3(0, 0.2f, 0); }
    /// A series of two that scores 90 %, after which the weapon is put away.
    void scoreNinetyAndPutTheWeaponAway() {
        station().fixedShots = 2;
        shootAt(centre());
        // 0.17 m from the centre lies in the ring worth 80, so the two shots average (100 + 80) /
        // 2 = 90.
        shootAt(centre() + Vec3(0.17f, 0, 0));
        seconds(1);
        Weapon::dropWeapon();
        seconds(1);
    }
};

// The parameter is the frame rate, as the score must not depend on it.
class WholeSeries : public LaneTest, public testing::WithParamInterface<int> {
    void SetUp() override { launchLane(fmt::format("--fps {}", GetParam())); }
};

}  // namespace

TEST_P(WholeSeries, ByRawInputTheScoreIsWhatTheHolesShow) {
    play("include parts/lane_take_pistol.play\nkey Mouse1\nseconds 0.5");
    // Each shot is pulled further aside, the last ones off the paper.
    for (int shot = 0; shot < 15; ++shot) play(fmt::format("aim Red\nlook {} 0\nseconds 0.3\nkey Mouse0", shot * 4.5));
    seconds(1);

    float sum = 0;
    std::set<int> values;
    // Shots off the paper leave a hole as well, on whatever they strike, so all 15 can be valued.
    ASSERT_EQ(BulletHolePool::holesPool.count(), 15);
    for (const Ref<BulletHolePool>& hole : BulletHolePool::holesPool) {
        const Vec3 offset = hole->object().position() - object("Red").position();
        const float radius = glm::length(Vec2(offset));
        // Only depth and width matter, since the shots wander sideways. A hole more than 1 cm in
        // front of or behind the paper belongs to something else.
        const bool onPaper = std::abs(offset.z) < 0.01f && std::abs(offset.x) < 0.3f;
        const int value = !onPaper ? 0 : radius < 0.06f ? 100 : radius < 0.13f ? 90 : radius < 0.21f ? 80 : 25;
        sum += value;
        values.insert(value);
    }
    // 0, 25, 80, 90 and 100 must each occur, or a ring would go untested.
    EXPECT_EQ(values.size(), 5u);
    EXPECT_NEAR(station().points, sum / 15, 0.01);
    EXPECT_EQ(line(), "Final Score = " + formatNumber(sum / 15, "F0") + "%");

    play("key R\nuntil Weapon.currentWeapon.isReloading == false 4");
    EXPECT_TRUE(station().active);
    // Looks only beneath the station, so holes elsewhere do not matter here.
    EXPECT_FALSE(station().object().componentBelow<BulletHolePool>());
}
INSTANTIATE_TEST_SUITE_P(FramesASecond, WholeSeries, testing::Values(30, 60, 144));

TEST_F(Scoring, ShotsStillInFlightDoNotLowerThePrecision) {
    // `fire` counts a shot as it leaves without waiting for it, so all three are sent before the
    // 0.1 s in which they land.
    for (int shot = 0; shot < 3; ++shot) fire(centre() - Vec3(0, 0, 3), centre());
    seconds(0.1);
    EXPECT_EQ(station().points, 100);
    shootAt(centre() + Vec3(0, 1, 0));
    // Three hits and a miss: 300 / 4 = 75.
    EXPECT_EQ(WepGUI::instance->pointsUI->text, "75%");
    EXPECT_EQ(line(), "Miss!");
}

TEST_F(Scoring, AnEndedSeriesCountsNothingMoreAndRepeatsItsResult) {
    station().bothMode = true;
    station().fixedShots = 2;
    shootAt(centre());
    shootAt(centre() + Vec3(0.17f, 0, 0));
    EXPECT_FALSE(station().active);
    // The series is over but its result is not on the console yet. The extra shot brings it up and
    // leaves shotsFired at 2.
    EXPECT_EQ(line(), "");
    shootAt(centre());
    EXPECT_EQ(line(), "Final Score = 180 / Precision: 90%");
    EXPECT_EQ(station().shotsFired, 2);
}

TEST_F(Scoring, TheScoreStaysOnScreenWhenTheWeaponIsPutAway) {
    scoreNinetyAndPutTheWeaponAway();
    const WepGUI& display = *WepGUI::instance;
    EXPECT_FALSE(display.weaponUI->object().activeInHierarchy());
    EXPECT_FALSE(display.finalUI->activeInHierarchy());
    EXPECT_TRUE(display.pointsUI->object().activeInHierarchy());
    EXPECT_EQ(display.pointsUI->text, "90%");
}

TEST_F(Scoring, TheScoreGoesWithItsSceneAndDoesNotStandOverTheNext) {
    scoreNinetyAndPutTheWeaponAway();
    const WepGUI& display = *WepGUI::instance;
    // Without this the empty text expected after the change of scene could pass on a score that
    // was never shown.
    ASSERT_EQ(display.pointsUI->text, "90%");

    // Waits for loading to begin before waiting for its end; otherwise the second wait could pass
    // before the change had started.
    play(R"(call Scene_Control.instance.navScene 5
until Scene_Control.isLoading == true 2
until Scene_Control.isLoading == false 20
expect Nav_Control.currentLevel.name == Workshop)");
    EXPECT_EQ(display.pointsUI->text, "");
}

TEST_F(Scoring, ALongSeriesSurvivesAReloadOnlyWhenAllowed) {
    station().useMagazine = false;
    station().fixedShots = 20;
    shootAt(centre());
    // The allowed reload must come first, as the other one sets the count to 0 and leaves nothing
    // to keep.
    for (bool allowed : {true, false}) {
        station().allowReloadCases = allowed;
        play("key R\nuntil Weapon.currentWeapon.isReloading == false 4");
        EXPECT_EQ(station().shotsFired, allowed ? 1 : 0);
    }
}

TEST_F(Scoring, TheCountdownEndsTheSeriesAndAReloadStartsAnother) {
    station().useTimer = true;
    station().timerTime = 2;
    // Called after the timer fields are set, so that the new series runs with the countdown.
    station().resetPoints(true);
    seconds(1.9);
    EXPECT_TRUE(station().active);
    seconds(0.8);
    // No shot was fired, and the result must still be a plain 0.
    EXPECT_EQ(line(), "Final Score = 0%");
    EXPECT_EQ(WepGUI::instance->pointsUI->text, "0%");
    EXPECT_FALSE(WepGUI::instance->timeUI->object().active());
    play("key R\nuntil Weapon.currentWeapon.isReloading == false 4");
    EXPECT_TRUE(station().active && WepGUI::instance->isTimerRunning);
}

TEST_F(Scoring, AnotherStationsTargetAndASpentRingAreMisses) {
    TargetHit& red = get<TargetHit>("Red");
    // Lets the ring take two more hits before it is spent. The first two shots score 100 each, the
    // third and the one at the gong nothing: 200 / 4 = 50.
    red.hits = red.disableOnHits = 2;
    for (int shot = 0; shot < 3; ++shot) shootAt(centre());
    shootAt(object("Gong").position() - Vec3(0, 0.42f, 0));
    EXPECT_EQ(station().points, 50);
    EXPECT_EQ(get<TargetCount>("Gong Lane").points, 0);
    seconds(0.2);
    // The gong gives no points to either station but must still swing when struck.
    EXPECT_GT(std::abs(get<Hinge>("Gong").angle()), 10);
}

TEST_F(Scoring, TheBoothThatThePlayerStandsInHasTheStationAndTheCamera) {
    EXPECT_TRUE(station().isCurrent());
    EXPECT_TRUE(object("Station/Camera").active());
    standAt(1.8f);
    EXPECT_TRUE(get<TargetCount>("Plate Rack").isCurrent());
    EXPECT_FALSE(object("Station/Camera").active() || WepGUI::instance->showTarget);
    standAt(1.8f, -3);
    // Behind the firing line no booth holds the player, so neither a station nor a target view may
    // stay current.
    EXPECT_FALSE(TargetCount::currentTargetCount || TargetViewTrigger::currentTarget);
    seconds(1);
    EXPECT_NEAR(get<Hinge>("Plate 1").angle(), -90, 5);

    standAt(0);
    // Switched off with the player still inside the booth, so the camera must go dark without the
    // player leaving.
    station().object().setActive(false);
    EXPECT_FALSE(object("Station/Camera").active() || WepGUI::instance->showTarget);
}

TEST_F(Scoring, AVolumeClearsTheHolesOfItsStations) {
    load(R"(
- {name: Doorway, position: [0, 1, -5], components: [BoxCollider: {trigger: true},
     TargetClearTrig: {clearOnEnter: true, targetCount: [/Range/Lane/Station]}]}
)");
    // The volume was loaded away from the player, so standAt below is a real entry into it.
    shootAt(centre());
    EXPECT_TRUE(station().object().componentBelow<BulletHolePool>());
    standAt(0, -5);
    EXPECT_FALSE(station().object().componentBelow<BulletHolePool>());
}

TEST_F(Scoring, APlateScoresOnceFallsAndStandsUpAgain) {
    standAt(1.8f);
    seconds(1);
    const Vec3 face = faceOf("Plate 2");
    // Both bullets leave together, so the second arrives when the plate has already been hit and
    // must not score.
    for (int shot = 0; shot < 2; ++shot) fire(face - Vec3(0, 0, 3), face);
    seconds(0.8);
    EXPECT_EQ(get<TargetCount>("Plate Rack").points, 1);
    EXPECT_LT(get<Hinge>("Plate 2").angle(), -80);
    // The neighbour must not have fallen with it.
    EXPECT_GT(get<Hinge>("Plate 3").angle(), 0);
    seconds(1.5);
    EXPECT_TRUE(get<TargetPlate>("Plate 2").isReady);
    shootAt(face);
    EXPECT_EQ(get<TargetCount>("Plate Rack").points, 2);
}

TEST_F(Scoring, ATimedPlateComesUpLateGoesDownByItselfAndReturns) {
    TargetPlate& plate = get<TargetPlate>("Plate 1");
    plate.randomEnable = plate.autoDisable = true;
    plate.enableDelay = plate.disableDelay = 2;
    // Starts the plate again with the settings just made. It must stay down for 0.9 s and come up
    // within the following 2.2 s.
    plate.initPlate();
    seconds(0.9);
    EXPECT_FALSE(plate.isActive);
    EXPECT_TRUE(driver().until([&] { return plate.isActive; }, 2.2));
    // Counted from the moment the plate came up, just past its disableDelay of 2.
    seconds(2.1);
    EXPECT_FALSE(plate.isActive);
    seconds(1);
    EXPECT_TRUE(plate.isActive);
}
