/*
 * Times frames in the real ranges, indoors, outdoors and under steady fire. Each measurement
 * starts a game of its own, brings the player to a firing point by script and only then takes
 * times. A failed expectation in such a script ends the benchmark, so no figure is reported for
 * the wrong picture.
 */
#include "bench.h"
#include "engine/engine.h"
#include "shooting/weapons/ballistics/bullet_holes.h"
#include "shooting/weapons/firearm/weapon.h"
#include "support/driver/script.h"

namespace bench {
namespace {

using namespace engine;

constexpr int firingWarmUpFrames = 20, firingFrames = 300;

void run(Driver& driver, const std::string& script) {
    runScript(driver, script, "bench");
}

/// Fails unless the picture is the one that is meant: a raised weapon, and the target view beside it.
void takeFiringPoint(Driver& driver, const std::string& place, const std::string& weapon) {
    // The values fill the braces in order, so the weapon goes first here although the function
    // takes the place first.
    run(driver, fmt::format(R"(
        call Player_FPS.selectedPlayer.changeWeapon weapons/{} true
        set Player:position {}
        seconds 8
        expect Weapon.currentWeapon.isActive == true
        expect WepGUI.instance.targetViewUI.active == true)",
                            weapon, place));
}

void takeIndoorLane(Driver& driver) {
    takeFiringPoint(driver, "[-1.2,0.02,-0.7]", "smg_rapid");
}

/// A frame with the trigger held, on a magazine that never empties.
void fireOneFrame(Driver& driver) {
    // Filled up before the frame, so the weapon never has to reload while it is being timed. A
    // current weapon must exist, which takeFiringPoint has checked.
    Weapon::currentWeapon->ammo = Weapon::currentWeapon->magazine;
    driver.frames();
}

void fillPoolOfHoles(Driver& driver) {
    // Nothing here lets go of the button, so the weapon goes on firing through the frames that
    // measureFiring times.
    run(driver, "set TargetCount.currentTargetCount.fixedShots 0\nhold Mouse0");
    // The condition also does work: each time it is asked it refills the magazine, without which
    // the firing would stop before the pool is full.
    auto full = [] {
        Weapon::currentWeapon->ammo = Weapon::currentWeapon->magazine;
        return BulletHolePool::holesPool.count() >= BulletHolePool::poolSize;
    };
    if (!driver.until(full)) throw Error("the pool of holes did not fill");
}

void measureIndoor() {
    Driver driver(startingIn("indoor"));
    takeIndoorLane(driver);
    report("indoor_ms", drawnFrameMilliseconds(driver));

    // The same game goes on with drawing already switched on, so the two figures differ by these
    // settings alone.
    run(driver, "call SettingsControl.instance.setShadowQuality 4\ncall SettingsControl.instance.setAntiAliasing 0");
    report("indoor_lowest_ms", drawnFrameMilliseconds(driver));
}

void measureOutdoor() {
    Driver driver(startingIn("outdoor"));
    // Escape is pressed only once the intro is running; the weapon and position are set after it.
    run(driver, "until Tour:OutdoorIntro.isRunning == true\nkey Escape\nseconds 1");
    takeFiringPoint(driver, "[-3.9,0.04,-1.2]", "rifle_556");
    report("outdoor_ms", drawnFrameMilliseconds(driver));
}

void measureFiring() {
    Driver driver(startingIn("indoor"));
    takeIndoorLane(driver);
    fillPoolOfHoles(driver);
    auto frame = [&] { fireOneFrame(driver); };
    // Timed before drawing is switched on below, and with the pool already full, so that this
    // figure and the drawn ones come from the same steady state.
    const double logic = percentile(timeEach(firingFrames, frame), 0.5);

    driver.world().drawing = true;
    timeEach(firingWarmUpFrames, frame);
    const std::vector<double> times = timeEach(firingFrames, frame);
    report("firing_ms", percentile(times, 0.5));
    report("firing_p99_ms", percentile(times, 0.99));
    report("logic_ms", logic);
}

}  // namespace

void measureRanges() {
    measureIndoor();
    measureOutdoor();
    measureFiring();
}

}  // namespace bench
