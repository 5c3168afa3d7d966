/*
 * Starts the indoor scene and gives the tests a player's moves: choose a course, take a weapon,
 * raise the sights and shoot a series. The moves work by play scripts, then wait on the game's
 * shared state, namely its mode, the current screen, station and weapon. A course has to be chosen
 * before a weapon is taken, and a weapon taken before anything is shot. A wait that runs out
 * throws, with the screen and the console's text in the message.
 */
#pragma once

#include "adventure/interface/saves/sav_control.h"
#include "adventure/interface/screens/nav_control.h"
#include "engine/ui/text.h"
#include "shell/feedback/console_msg.h"
#include "shell/game/control_0.h"
#include "shooting/courses/course.h"
#include "shooting/weapons/firearm/weapon.h"
#include "shooting/weapons/player/player_fps.h"
#include "shooting/weapons/targets/target_count.h"
#include "support/driver/aiming.h"
#include "support/scene_test.h"

/// The indoor range, played by mouse and keys.
class IndoorTest : public SceneTest {
protected:
    void SetUp() override { arrive(); }
    // A test may call this again to start over with other options.
    void arrive(const std::string& options = "") {
        launch("--scene indoor " + options);
        seconds(1);
    }
    static void speakPortuguese() { StringDataBase::current->setLanguage(1); }

    // Empty while nothing is showing, so that text left from an earlier message cannot satisfy a
    // wait.
    static std::string line() { return Console_Msg::isShowingMsg() ? Console_Msg::instance->console_msg->text : ""; }
    static TargetCount& station() { return *TargetCount::currentTargetCount; }
    static std::string screen() { return Nav_Control::currentLevel->name; }
    // Searches everything below the screen, since tests also ask for a course whose object is
    // inactive, as after an abort.
    static Course& course() { return *Nav_Control::currentLevel->componentBelow<Course>(engine::Search::All); }
    engine::Object& inLane(const std::string& path) { return object(screen() + "/" + path); }

    void waitFor(const std::string& what, engine::FunctionRef<bool()> condition, double limit = 90) {
        if (!driver().until(condition, limit))
            throw engine::Error("{}: no {}; the console says: {}", screen(), what, line());
    }
    void waitForLine(const std::string& part, double limit = 90) {
        waitFor(
            part, [&] { return line().find(part) != std::string::npos; }, limit);
    }
    /// Until the instructor has talked and lets the player act.
    void waitForTurn() {
        // Busy has to be seen first: the game may still be in Play when this is called, and
        // waiting for Play alone would return at once.
        waitFor("instruction", [] { return Control_0::gameMode == Mode::Busy; });
        waitFor("turn", [] { return Control_0::gameMode == Mode::Play; });
    }

    void choose(int number) {
        play(fmt::format("click \"Choose {}\"", number));
        waitForTurn();
    }
    void take(const std::string& weapon) {
        seconds(0.3);
        // A weapon that is still raised is put down before the next one is clicked.
        if (Weapon::currentWeapon && Weapon::currentWeapon->isActive) play("key G");
        play(fmt::format("click \"{}/{} pick-up/Item\"", screen(), weapon));
        seconds(0.5);
        waitFor("series", [] { return Control_0::gameMode == Mode::Play; });
    }

    void raiseSights() {
        waitFor("weapon", [] { return Weapon::currentWeapon->isActive && !Weapon::currentWeapon->isReloading; });
        // Pressed only if the sights are not up yet, so this can be called before every series.
        if (!Weapon::currentWeapon->isAiming) play("key Mouse1\nseconds 0.3");
    }
    /// Single shots until the station closes.
    void shootSeriesAt(engine::Object& mark) {
        raiseSights();
        // Stops at an empty magazine too, so a station that stays open does not keep it firing.
        // The aim is taken anew for each shot, and the pause after it ends early when the station
        // closes.
        while (station().active && Weapon::currentWeapon->ammo > 0) {
            aimAt(driver(), mark);
            play("key Mouse0");
            driver().until([] { return !station().active; }, 0.5);
        }
    }
    void shootWell() { shootSeriesAt(inLane("Station/Target/Red")); }
    void shootBadly() { shootSeriesAt(object("Lamps at 13/Middle")); }
};
