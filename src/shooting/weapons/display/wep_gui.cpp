/*
 * Shows the held weapon's ammunition, name, aim point, score and timer, and lets the player set
 * the sights by key. startGUI is the way in: the mode switches set their flag and call it, and it
 * rebuilds the display and starts the updateGUI routine afresh. That routine places the marker
 * from aimDistance, which comes from the sight keys or, in laser mode, from a ray out of the
 * muzzle. clearGUI ends the routine by lowering `update`, and another startGUI is then needed to
 * bring the display back.
 */
#include "shooting/weapons/display/wep_gui.h"

#include "adventure/interface/screens/scene_control.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "shell/game/custom_input_module.h"
#include "shell/language/string_data_base.h"
#include "shooting/weapons/ballistics/bullet.h"
#include "shooting/weapons/firearm/weapon.h"
#include "shooting/weapons/shell_services.h"
#include "shooting/weapons/targets/target_count.h"

using namespace engine;

namespace {

// Metres.
constexpr int usualSights = 15;
constexpr int longSights = 500;
constexpr int farthestRange = 1000;
constexpr int nearestPointerRange = 10;  // Nearer than this, the aim point lies too far off centre to point with.

constexpr float sightKeyInterval = 0.15f;
// Taken out of layerMask at the start, so the ray of measureRange passes through these layers.
constexpr int layersWithoutLaser[] = {2, 5, 12, 15, 22};

// A row applies to distances up to `upTo` that no earlier row took. It snaps them to `distance`,
// unless that is asItIs, and sets the step for the next key press.
struct SightMark {
    static constexpr int asItIs = -1;
    int upTo, distance, step;
};
// Rows must ascend, as the first match wins. From 30 m, a step of 15 gives 45, which the row up to
// 50 snaps to 50 with a step of 25. From 500 m, a step of 100 gives 600, which the last row turns
// into 1000. That row takes any int, so the search always finds one.
constexpr SightMark sightTable[] = {
    {0, 0, 15},
    {24, 15, 15},
    {44, 30, 15},
    {50, 50, 25},
    {99, 75, 25},
    {299, SightMark::asItIs, 50},
    {500, SightMark::asItIs, 100},
    {std::numeric_limits<int>::max(), farthestRange, 500},
};

// These helpers skip an empty reference, so a display may do without any of its elements.
void show(const Ref<Object>& element, bool shown) {
    if (element) element->setActive(shown);
}

void show(const Ref<Text>& element, bool shown) {
    if (element) element->object().setActive(shown);
}

void write(const Ref<Text>& element, std::string text) {
    if (element) element->text = std::move(text);
}

}  // namespace

void WepGUI::onWake() {
    // The first one to wake stays the instance; later ones do not replace it.
    if (!instance) instance = this;
}

void WepGUI::onStart() {
    for (int layer : layersWithoutLaser) layerMask = layerMask.without(layer);
    startGUI();
}

void WepGUI::onFrame() {
    // A score outlives its station only until here: showsStationScore remembers that there was
    // one, and an empty scoreStation says that it is gone.
    if (showsStationScore && !scoreStation) writePoints("");
}

void WepGUI::startGUI() {
    // Without this, each call would add another updateGUI loop beside the one already running.
    stopAllRoutines();
    if (!Weapon::currentWeapon) return clearGUI();

    ammo();
    weapon();
    resetAimPoint(false);
    for (const Ref<Text>& text : {ammoUI, weaponUI}) show(text, true);
    hideAimPoint = false;
    for (const Ref<Text>& text : {aimPointUI, aimDistanceUI, aimSightsUI}) show(text, useAimPoint);
    show(targetViewUI, showTarget);
    showTimer(showTime);
    // Set before the routine starts, since its loop ends as soon as this is false.
    update = true;
    start("updateGUI", updateGUI());
}

void WepGUI::clearGUI() {
    update = false;
    hideAimPoint = false;
    for (const Ref<Text>& text : {ammoUI, weaponUI, aimPointUI, aimDistanceUI, aimSightsUI, timeUI}) show(text, false);
    show(targetViewUI, false);
    show(finalUI, false);
    // Hands the pointer back; otherwise it would stay at the last marker position.
    if (inputModule) inputModule->useCustomPos = false;
}

void WepGUI::ammo() {
    const Ref<Weapon> held = Weapon::currentWeapon;
    if (!held) return;
    // 7 rounds of 30 read "23%" or, padded to a steady width, "  7/30 ". The 100.0 keeps the
    // division from being cut to whole numbers.
    write(ammoUI, ammoPercentMode ? fmt::format("{:>2}%", formatNumber(100.0 * held->ammo / held->magazine, "F0"))
                                  : fmt::format("{:>3}/{:<3}", held->ammo, held->magazine));
}

void WepGUI::weapon() {
    const Ref<Weapon> held = Weapon::currentWeapon;
    if (!held) return;
    auto named = [this](const std::string& name) { return useStingDataBase ? StringDataBase::getString(name) : name; };
    const TemplateRef round = held->projectileInUse();

    std::string text = named(held->weaponName);
    // The calibre of the round in use goes before the weapon's own, and is read from the
    // template's prototype without spawning a bullet.
    if (const Bullet* bullet = round ? round->prototype().component<Bullet>() : nullptr) {
        text += " - " + named(bullet->caliberNamer) + " : ";
    } else if (!held->caliberNamer.empty()) {
        text += " - " + named(held->caliberNamer);
    }
    write(weaponUI, text);
}

void WepGUI::resetAimPoint(bool zeroSights) {
    if (zeroSights) {
        // stepAimPoint still snaps this to the table when the laser is off: a sightInitial of 20
        // becomes 15.
        aimDistance = Weapon::currentWeapon ? Weapon::currentWeapon->sightInitial : usualSights;
        step = usualSights;
    }
    if (aimPointUI) aimPointUI->color = laserMode ? laserColor : normalColor;
    write(aimSightsUI, laserMode ? "Laser Range: " : "Sights: ");
    stepAimPoint();
}

void WepGUI::stepAimPoint() {
    // In laser mode the measured distance stays exact, and `step` keeps its value for the return
    // to sights.
    if (!laserMode) {
        const SightMark& mark = *std::find_if(std::begin(sightTable), std::end(sightTable),
                                              [this](const SightMark& each) { return aimDistance <= each.upTo; });
        if (mark.distance != SightMark::asItIs) aimDistance = mark.distance;
        step = mark.step;
    }
    write(aimDistanceUI, fmt::format("{}{} m", aimDistance >= farthestRange ? "+" : "", aimDistance));
}

void WepGUI::cycleAimMode() {
    const bool wasOff = !useAimPoint;
    // Goes from off to sights, to laser and back to off. This line needs the old laserMode, so it
    // has to come before the next one.
    useAimPoint = wasOff || !laserMode;
    laserMode = !wasOff && !laserMode;
    startGUI();
}

void WepGUI::aimPoint(bool activate) {
    useAimPoint = activate;
    startGUI();
}

void WepGUI::laserAim(bool activate) {
    // Leaves useAimPoint alone, so nothing appears while the aim point is off.
    laserMode = activate;
    startGUI();
}

void WepGUI::showTargetView(bool activate) {
    showTarget = activate;
    startGUI();
}

void WepGUI::showFinal(bool shown) {
    show(finalUI, shown);
    // A result of nothing is still a result: the final panel does not stand empty, and where every other result is a
    // precision, this one reads as one too.
    if (!shown || !pointsUI || !pointsUI->text.empty()) return;
    const Ref<TargetCount> station = TargetCount::currentTargetCount;
    // A station that uses both modes gets the plain "0", as does having no station.
    writePoints(station && station->percentageMode && !station->bothMode ? "0%" : "0");
}

void WepGUI::pointsTarget(float points, bool percentage) {
    // Zero is shown as nothing and negative points carry no percent sign: 87 can read "87%", but
    // -5 stays "-5".
    writePoints(points == 0 ? "" : formatNumber(points, "F0") + (percentage && points > 0 ? "%" : ""));
}

void WepGUI::writePoints(std::string text) {
    write(pointsUI, std::move(text));
    // Remembered with each write, so that onFrame can tell when the text has lost its station.
    scoreStation = TargetCount::currentTargetCount;
    showsStationScore = bool(scoreStation);
}

void WepGUI::showTimer(bool activate) {
    showTime = activate;
    show(timeUI, activate);
    if (activate) updateTimer();
}

void WepGUI::updateTimer() {
    // Cuts off the fraction: 125.9 seconds read "02:05".
    const int wholeSeconds = static_cast<int>(currentTime);
    write(timeUI, fmt::format("{:02}:{:02}", wholeSeconds / 60, wholeSeconds % 60));
}

void WepGUI::pauseTimer(bool playSnd) {
    // currentTime is kept, so resumeTimer carries on from the same point.
    isTimerRunning = false;
    if (playSnd) playOnHub(timerEndSnd);
}

void WepGUI::resumeTimer(bool playSnd) {
    isTimerRunning = true;
    if (playSnd) playOnHub(timerStartSnd);
}

void WepGUI::setTimer(float seconds, bool startTimer, bool playSnd) {
    timerTime = seconds;
    resetTimer(startTimer, playSnd);
}

void WepGUI::resetTimer(bool startTimer, bool playSnd) {
    currentTime = timerTime;
    // With startTimer false, a countdown that is already running goes on from the restored time.
    if (startTimer) resumeTimer(playSnd);
}

Routine WepGUI::updateGUI() {
    while (update) {
        if (showTarget && Weapon::currentWeapon) show(targetViewUI, Weapon::currentWeapon->isActive);

        if (hasAimPoint()) {
            placeMarker();
            if (!laserMode) co_await readSightKeys();
        }
        // Asked again, since the sight keys take time.
        if (!update) break;
        if (hasAimPoint() && laserMode) measureRange();
        // Sights at 0 m hide the marker, as does a laser hit nearer than 1 m, which is cut to 0.
        show(aimPointUI, hasAimPoint() && !hideAimPoint && aimDistance > 0);
        if (!hasAimPoint() && inputModule) inputModule->useCustomPos = false;

        if (isTimerRunning) countDown();
        co_await endOfFrame();
        // This lowers `update`, so the loop ends at its next test.
        if (Scene_Control::isLoading) clearGUI();
    }
}

// placeMarker and measureRange use the weapon and its muzzle unchecked, so both may only run after
// this has returned true.
bool WepGUI::hasAimPoint() const {
    const Ref<Weapon> held = Weapon::currentWeapon;
    return useAimPoint && held && held->isActive && held->muzzle;
}

void WepGUI::placeMarker() {
    const Object& muzzle = *Weapon::currentWeapon->muzzle;
    // The point lies aimDistance metres straight ahead of the muzzle. In laser mode that is the
    // range from the previous pass, as measureRange runs later.
    const Vec2 onScreen = mainCamera()->worldToScreen(muzzle.position() + muzzle.forward() * float(aimDistance));
    if (aimPointUI) aimPointUI->object().setPosition({onScreen, 0});

    if (!inputModule) return;
    inputModule->useCustomPos = useCustomIM && aimDistance > nearestPointerRange;
    if (inputModule->useCustomPos) inputModule->customPos = onScreen;
}

Routine WepGUI::readSightKeys() {
    const bool jump = input::held(Key::RightShift);
    if (input::held(Key::Equals) || input::held(Key::Plus) || input::held(Key::KeypadPlus)) {
        // With the right Shift key held, the sights jump straight to 500 m, or to 0 in the other
        // direction.
        const int farther = jump ? longSights : aimDistance + step;
        co_await stepSights(farther);
    } else if (input::held(Key::Minus) || input::held(Key::KeypadMinus)) {
        const int nearer = jump ? 0 : aimDistance - step;
        co_await stepSights(nearer);
    } else if (input::pressed(Key::Backspace)) {
        playKeySound();
        resetAimPoint(true);
    }
}

Routine WepGUI::stepSights(int distance) {
    aimDistance = distance;
    stepAimPoint();
    co_await nextFrame();
    // The caller waits as well, so a held key repeats at most once per 0.15 seconds.
    co_await seconds(sightKeyInterval);
}

void WepGUI::measureRange() {
    const Object& muzzle = *Weapon::currentWeapon->muzzle;
    const auto hitLaser = castRay({muzzle.position(), muzzle.forward()}, farthestRange, layerMask);
    // Whole metres, rounded down: 123.9 becomes 123. A ray that meets nothing counts as 1000,
    // shown as "+1000 m".
    aimDistance = hitLaser ? static_cast<int>(hitLaser->distance) : farthestRange;
    stepAimPoint();
}

void WepGUI::countDown() {
    currentTime -= frameTime();
    if (currentTime <= 0) {
        currentTime = 0;
        // Stopping the timer here also makes the end sound play once, not on every later pass.
        pauseTimer(true);
    }
    updateTimer();
}

void WepGUI::describe(Type<WepGUI>& type) {
    using T = WepGUI;
    type.members<&T::instance, &T::useAimPoint, &T::laserMode, &T::showTarget, &T::showTime, &T::useStingDataBase,
                 &T::ammoPercentMode, &T::ammoUI, &T::weaponUI, &T::aimPointUI, &T::aimDistanceUI, &T::aimSightsUI,
                 &T::pointsUI, &T::timeUI, &T::targetViewUI, &T::finalUI, &T::timerStartSnd, &T::timerEndSnd,
                 &T::useCustomIM, &T::inputModule, &T::normalColor, &T::laserColor>();
    type.members<&T::update, &T::aimDistance, &T::step, &T::hideAimPoint, &T::isTimerRunning, &T::currentTime,
                 &T::timerTime, &T::scoreStation, &T::showsStationScore>();
    type.members<&T::startGUI, &T::clearGUI, &T::ammo, &T::weapon, &T::resetAimPoint, &T::stepAimPoint,
                 &T::cycleAimMode, &T::aimPoint, &T::laserAim, &T::showTargetView, &T::showFinal, &T::pointsTarget,
                 &T::showTimer, &T::updateTimer, &T::pauseTimer, &T::resumeTimer, &T::setTimer, &T::resetTimer>();
}
