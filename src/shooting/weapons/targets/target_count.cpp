/*
 * Keeps the score of a target station and decides when a series of shots is over. Shots and misses
 * arrive through static calls that go to the current station, while hits come from TargetHit,
 * which names its own. Both hits and misses end in addPoints, which updates the score and the
 * display and then checks for the end. A shot has to be counted by addShot before its outcome
 * arrives, since the percentage and the end of the series depend on shotsFired. A finished series
 * stays inactive until resetPoints.
 */
#include "shooting/weapons/targets/target_count.h"

#include "engine/engine.h"
#include "shell/feedback/console_msg.h"
#include "shooting/weapons/ballistics/bullet.h"
#include "shooting/weapons/display/wep_gui.h"
#include "shooting/weapons/firearm/weapon.h"
#include "shooting/weapons/shell_services.h"
#include "shooting/weapons/targets/target_plate.h"

using namespace engine;

namespace {

constexpr float missLineTime = 1;
constexpr float finalLineDelay = 0.5f;

/// Null unless the station drives the display.
WepGUI* displayOf(const TargetCount& station) {
    return station.useWepGUI ? WepGUI::instance.get() : nullptr;
}

std::string whole(float value) {
    return formatNumber(value, "F0");
}

}  // namespace

void TargetCount::resetTarget(bool autoWieldUp) {
    if (currentTargetCount) currentTargetCount->resetPoints(autoWieldUp);
}

void TargetCount::addShot() {
    if (currentTargetCount && currentTargetCount->active) ++currentTargetCount->shotsFired;
}

void TargetCount::addMiss(bool ignoreMissMsg) {
    // A miss is an outcome worth 0 points, so it lowers the average in percentage mode.
    if (currentTargetCount && currentTargetCount->active) currentTargetCount->addPoints(0, ignoreMissMsg);
}

void TargetCount::setCurrentTarget() {
    currentTargetCount = this;
    if (WepGUI* display = displayOf(*this)) {
        display->pointsTarget(points, false);
        display->showFinal(!active);
    }
}

void TargetCount::clearCurrentTarget() {
    // This also ends timerMonitor before its closing lines, so the display's timer has to be
    // paused and hidden here.
    stopAllRoutines();
    active = false;
    if (useTimer) isTimerRunning = false;
    if (WepGUI::instance) {
        WepGUI::instance->pauseTimer(false);
        if (useTimer) WepGUI::instance->showTimer(false);
    }
    // Another station may have become current in the meantime, and must stay so.
    if (isCurrent()) currentTargetCount = nullptr;
}

void TargetCount::onDisable() {
    // The display outlives a load or a restart, and would go on counting down for the next weapon.
    if (isTimerRunning) clearCurrentTarget();
}

void TargetCount::resetPoints(bool autoWieldUp) {
    points = rawPoints = 0;
    shotsFired = outcomes = 0;
    active = true;

    // Without a weapon in hand the score is still cleared, but the plates and the timer are left
    // as they are.
    if (const Ref<Weapon> weapon = Weapon::currentWeapon) {
        if (useMagazine) fixedShots = weapon->magazine;
        if (autoWieldUp && !weapon->isActive && !weapon->isReloading) Weapon::wieldWeapon(true);
        enablePlates();
        if (useTimer) {
            // A monitor from an earlier series must not run beside the new one.
            stopAllRoutines();
            start("timerMonitor", timerMonitor());
        }
    }
    // A station can be reset while another is current, whose score on the display must not be
    // blanked.
    if (WepGUI* display = displayOf(*this); display && isCurrent()) {
        display->pointsTarget(0, false);
        display->showFinal(false);
    }
    if (clearHits) clearTargetHits();
}

void TargetCount::resetPointsReload() {
    const Ref<Weapon> weapon = Weapon::currentWeapon;
    // A series longer than one magazine survives the reload: with 10 fixed shots, a magazine of 5
    // and 5 fired, the score stays. Once 10 are fired, or the series has ended, the reload starts
    // a new one if resetOnReload is set.
    const bool spansMagazines =
        active && allowReloadCases && weapon && weapon->magazine < fixedShots && shotsFired < fixedShots;
    if (resetOnReload && !spansMagazines) resetPoints(true);
}

void TargetCount::addPoints(float point, bool ignoreMissMsg) {
    if (percentageMode && shotsFired >= 1) {
        ++outcomes;
        // A running average in percent. With maxPointRef 10, a hit of 10 gives 100, and a
        // following 5 gives (100 * 1 + 50) / 2 = 75. It divides by outcomes, not shotsFired, so a
        // bullet still in flight does not count yet.
        points = (points * (outcomes - 1) + point / maxPointRef * 100) / outcomes;
    } else {
        points += point;
    }
    if (bothMode) rawPoints += point;
    showPoints();

    if (point == 0 && showMiss && !ignoreMissMsg && !Console_Msg::isShowingMsg()) {
        Console_Msg::showMsg("Miss!", Narrator::Plain, missLineTime);
    }
    // Tested after scoring, so the closing shot is included. With fixedShots at 0 the number of
    // shots sets no end.
    if (fixedShots >= 1 && shotsFired >= fixedShots) endSeries();
}

void TargetCount::showPoints() const {
    WepGUI* display = displayOf(*this);
    if (!display || !isCurrent()) return;
    // With both modes on, the display shows the plain points and leaves the percentage to the
    // final line.
    display->pointsTarget(percentageMode && bothMode ? rawPoints : points, percentageMode && !bothMode);
}

void TargetCount::endSeries() {
    // Clearing isTimerRunning lets timerMonitor leave its loop and put the timer away.
    active = isTimerRunning = false;
    disablePlates();
    if (showMsg) callLater("showFinalScore", finalLineDelay);
}

void TargetCount::showFinalScore() {
    if (WepGUI* display = displayOf(*this)) display->showFinal(true);
    std::string line = msgString;
    // With both modes on, 45 raw points and an average of 90, this adds "45 / Precision: 90%";
    // percentage mode alone adds "90%".
    if (percentageMode && bothMode) line += whole(rawPoints) + " / Precision: ";
    line += whole(points);
    if (percentageMode) line += "%";
    Console_Msg::showMsg(line, Narrator::Plain, msgTime);
}

Routine TargetCount::timerMonitor() {
    const Ref<WepGUI> display = WepGUI::instance;
    display->setTimer(timerTime, true, doStartSnd);
    display->showTimer(true);
    isTimerRunning = true;
    while (isTimerRunning) {
        co_await nextFrame();
        // The loop ends in two ways, by the display's time running out here or by endSeries being
        // called after the last shot. The lines below it tidy up for both.
        if (!display->isTimerRunning) endSeries();
    }
    display->pauseTimer(doEndSnd);
    display->showTimer(false);
}

void TargetCount::clearTargetHits() {
    object().broadcast("disableHitHole");
}

void TargetCount::enablePlates() {
    switchPlates(targetPlates, targetPlateBroadCast.get(), true);
}

void TargetCount::disablePlates() {
    switchPlates(targetPlates, targetPlateBroadCast.get(), false);
}

void TargetCount::describe(Type<TargetCount>& type) {
    using T = TargetCount;
    type.members<&T::currentTargetCount, &T::targetPlates, &T::targetPlateBroadCast, &T::percentageMode, &T::bothMode,
                 &T::maxPointRef, &T::useWepGUI, &T::countActiveOnly, &T::clearHits, &T::resetOnReload,
                 &T::allowReloadCases, &T::useMagazine, &T::fixedShots, &T::useTimer, &T::doStartSnd, &T::doEndSnd,
                 &T::timerTime, &T::showMsg, &T::showHit, &T::showMiss, &T::msgString, &T::msgTime>();
    type.members<&T::active, &T::points, &T::rawPoints, &T::shotsFired, &T::isTimerRunning, &T::outcomes>();
    type.members<&T::resetTarget, &T::addShot, &T::addMiss, &T::setCurrentTarget, &T::clearCurrentTarget,
                 &T::resetPoints, &T::resetPointsReload, &T::addPoints, &T::showFinalScore, &T::clearTargetHits,
                 &T::enablePlates, &T::disablePlates, &T::timerMonitor>();
}

void TargetHit::onContact(const Contact& contact) {
    if (contact.object.tag != tagString) return;
    if (!active || !targetCount || (targetCount->countActiveOnly && !targetCount->isCurrent())) {
        // A hit on a target that is out of play is reported as a miss, if the projectile carries a
        // Bullet.
        if (Bullet* bullet = contact.object.component<Bullet>()) bullet->countMiss();
        return;
    }
    // Once the current series is over, a hit only repeats the final score.
    if (targetCount->isCurrent() && !targetCount->active) return targetCount->showFinalScore();

    // With hits at 3 the counter goes 2, 1, 0, and the third hit still scores before the target
    // goes dead. With hits at 0 the counter is never touched and the target stays live.
    if (hits >= 1 && --disableOnHits <= 0) active = false;
    countShot();
}

void TargetHit::countShot() {
    if (playSnd) playOnHub(hitSND);
    if (showMsg && targetCount->showHit) Console_Msg::showMsg(msgString, Narrator::Plain, msgTime);
    // Passing false means that a target worth 0 points can bring up the "Miss!" line.
    targetCount->addPoints(points, false);
}

void TargetHit::resetHit() {
    active = true;
    // Refills the counter that onContact runs down; setting active alone would let the target die
    // again on the next hit.
    disableOnHits = hits;
}

void TargetHit::describe(Type<TargetHit>& type) {
    using T = TargetHit;
    type.members<&T::targetCount, &T::tagString, &T::active, &T::points, &T::disableOnHits, &T::showMsg, &T::msgString,
                 &T::msgTime, &T::playSnd, &T::hitSND, &T::hits, &T::countShot, &T::resetHit, &T::disableHit>();
}
