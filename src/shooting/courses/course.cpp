/*
 * Runs a shooting course as a chain of routines that take their texts and rules from a CoursePlan.
 * After an optional autosave come the intro, the choice of a weapon and two series, which must be
 * passed with weapons of different names. Each series unlocks the game, waits for the station to
 * close, and leaves its result in verdict, which the next steps read. Triggering a course that is
 * already running aborts it.
 */
#include "shooting/courses/course.h"

#include "adventure/interface/saves/sav_control.h"
#include "adventure/interface/screens/nav_control.h"
#include "adventure/objects/clicking/cursor_obj.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "shell/actions_block.h"
#include "shell/feedback/console_msg.h"
#include "shell/feedback/flash_color.h"
#include "shell/game/control_0.h"
#include "shooting/weapons/display/wep_gui.h"
#include "shooting/weapons/firearm/weapon.h"
#include "shooting/weapons/player/player_fps.h"
#include "shooting/weapons/targets/target_count.h"

using namespace engine;

namespace {

constexpr float tablePitch = 25;  // Degrees down.
constexpr float turnTime = 0.5f;
constexpr float verdictPause = 3;
constexpr float promptInterval = 10;
constexpr int framesBeforeSaving = 3;

// Must not be called while there is no current station, as the pointer is not checked.
const TargetCount& station() {
    return *TargetCount::currentTargetCount;
}

bool weaponIsRaised() {
    return Weapon::currentWeapon && Weapon::currentWeapon->isActive;
}

bool savingOrLoading() {
    return Sav_Control::gameLoading || Sav_Control::gameSaving;
}

}  // namespace

void Course::onEnable() {
    if (runOnEnable) triggerScript();
}

void Course::triggerScript() {
    // The run about to be stopped may be holding the game for its autosave, and the next one waits for it.
    if (std::exchange(savingProgress, false) && Control_0::gameMode == Mode::Idle)
        Control_0::gameMode = modeBeforeSaving;
    // Stops the old run but leaves courseRunning true, which is how the new run knows that it has
    // to abort.
    stopAllRoutines();
    const bool translated = plan.language != CoursePlan::Language::EnglishOnly;
    inPortuguese = translated && StringDataBase::inPortuguese();
    if (translated && !speaksTheLanguage()) return;
    start(inPortuguese ? "runScriptPortugues" : "runScript", runScript());
}

Routine Course::runScript() {
    // Read before the first wait, because a load may be over by the time the game is free. A
    // course that starts during a load must not save again.
    wasLoading = savingOrLoading();
    if (runOnEnable) co_await Nav_Control::untilGameIsFree();
    co_await nextFrame();
    if (courseRunning) {
        co_await abort();
        co_return;
    }

    courseRunning = true;
    cursorObj->labelByName = false;
    if (brisk()) Weapon::dropWeapon();
    if (!wasLoading && autoSave && isShown(autoNavCourses)) co_await saveProgress();

    co_await introduce();
    co_await askForWeapon();
    if (!plan.briefing.empty()) {
        queue(plan.briefing);
        co_await Console_Msg::untilRead();
    }
    co_await passFirstSeries();
    co_await passSecondSeries();
    co_await finish();
}

Routine Course::abort() {
    courseRunning = false;
    unlockGame();
    player->lockPlayerMove(false);

    // The pointer has to leave the button and meet it again to show the other label.
    cursorObj->labelByName = true;
    const Ref<BoxCollider> button = cursorObj->object().require<BoxCollider>();
    button->setEnabled(false);
    co_await nextFrame();
    button->setEnabled(true);

    Console_Msg::showMsgSeq(inPortuguese ? plan.aborted.portuguese : plan.aborted.english);
    object().setActive(false);
}

Routine Course::saveProgress() {
    modeBeforeSaving = std::exchange(Control_0::gameMode, Mode::Idle);
    // No wait lies between this and the change of mode, so a run that is stopped always leaves
    // both or neither.
    savingProgress = true;
    for (int frame = 0; frame < framesBeforeSaving; ++frame) co_await nextFrame();
    if (!savingOrLoading()) {
        if (plan.autosaveAllowsSaving) Sav_Control::instance->allowSaveGame = true;
        Sav_Control::instance->saveGame(false);
    }
    co_await nextFrame();
    while (Sav_Control::gameSaving) co_await nextFrame();
    co_await nextFrame();
    savingProgress = false;
}

Routine Course::introduce() {
    lockGame(true);
    // A weapon from an earlier run must not count as the first one.
    firstWeapon.clear();
    Weapon::wieldWeapon(false);
    TargetCount::resetTarget(!brisk());
    player->lockPlayerMove(true);
    player->setPosition(*playerPos, false);
    player->setTargetLook(*targetPos);
    queue(plan.intro);
    while (Console_Msg::isShowingMsg() || !Player_FPS::lookFinished) co_await nextFrame();

    co_await lookAtTable();
    if (plan.atTheTable.empty()) co_return;
    queue(plan.atTheTable);
    co_await Console_Msg::untilRead();
}

Routine Course::askForWeapon() {
    queue(plan.weaponPrompt);
    co_await nextFrame();
    unlockGame();
    while (!weaponIsRaised()) co_await nextFrame();

    loadCartridges();
    lockGame(true);
    if (brisk()) co_return;
    player->setTargetLook(*targetPos);
    co_await seconds(turnTime);
}

Routine Course::passFirstSeries() {
    while (true) {
        co_await shootSeries(plan.firstStart);
        // Kept before the verdict is shown, because the player may have another weapon by the end
        // of it. A pass implies a weapon, as judge() passes nothing without one.
        if (verdict.passed) firstWeapon = Weapon::currentWeapon->weaponName;
        co_await showVerdict();
        if (verdict.passed) co_return;

        // Without a weapon there is nothing to reload, so the player goes back to the table.
        if (Weapon::currentWeapon) {
            co_await waitForReload(plan.firstRetry);
        } else {
            co_await lookAtTable();
            co_await askForWeapon();
        }
    }
}

Routine Course::passSecondSeries() {
    co_await askForOtherWeapon();
    while (true) {
        co_await shootSeries(plan.secondStart);
        co_await showVerdict();

        // False with the first weapon and also with none. Even a pass is then not counted, and
        // another weapon is asked for.
        if (holdsOtherWeapon()) {
            if (verdict.passed) break;
            co_await waitForReload(plan.secondRetry);
            continue;
        }
        lockGame(true);
        if (!verdict.passed && Weapon::currentWeapon) {
            if (brisk()) Weapon::wieldWeapon(false);
            queue(plan.sameWeapon);
        }
        co_await askForOtherWeapon();
    }
    co_await nextFrame();
}

Routine Course::askForOtherWeapon() {
    auto ready = [this] { return weaponIsRaised() && holdsOtherWeapon(); };
    co_await lookAtTable();
    while (true) {
        co_await promptSwitch();
        // Repeats the prompt about every 10 seconds until another weapon is raised. Readiness is
        // tested again below, as the loop also ends when the time is up.
        for (float waited = 0; !ready() && waited <= promptInterval;) {
            waited += frameTime();
            co_await nextFrame();
        }
        if (ready()) co_return;
        if (brisk()) Weapon::wieldWeapon(false);
    }
}

Routine Course::promptSwitch() {
    if (Control_0::html5 && !plan.browserSwitchPrompt.empty()) {
        for (const CourseLine& line : plan.browserSwitchPrompt) {
            queue(line);
            if (line.readOut && !textOf(line).empty()) co_await Console_Msg::untilRead();
        }
        Weapon::wieldWeapon(false);
    } else {
        queue(plan.switchPrompt);
    }
    co_await nextFrame();
    unlockGame();
}

Routine Course::finish() {
    courseRunning = false;
    Flash_Color::flash(Flash::Stop);
    queue(plan.end);
    co_await Console_Msg::untilRead();
    co_await nextFrame();
    unlockGame();
    player->lockPlayerMove(false);

    if (!plan.handsOver) {
        Weapon::wieldWeapon(false);
    } else if (nextCourseNav) {
        isShown(autoNavCourses) ? Weapon::dropWeapon() : Weapon::wieldWeapon(false);
        triggerEach({nextCourseNav});
    }
    object().setActive(false);
}

/// The station closes the series, when its shots or its time are used up.
Routine Course::shootSeries(CourseLine startLine) {
    loadCartridges();
    if (brisk() || (plan.portugueseStartsAtOnce && speaksPortuguese())) {
        Console_Msg::showMsg(textOf(startLine), Narrator::Instructor);
    } else {
        queue(startLine);
    }
    // Has to come before the wait below: with a closed station the loop would end at once and the
    // previous result would be judged.
    TargetCount::resetTarget(true);
    Flash_Color::flash(Flash::Stop);
    unlockGame();
    while (station().active) co_await nextFrame();
    verdict = judge();
}

Course::Verdict Course::judge() const {
    const Ref<Weapon> weapon = Weapon::currentWeapon;
    if (!weapon) return {};

    const TargetCount& series = station();
    bool demandMet = true;
    switch (plan.demand) {
        case CoursePlan::Demand::Nothing: break;
        case CoursePlan::Demand::MostOfMagazine:
            // With a usoMinMagazine of 0.8 and a magazine of 30, 24 shots are enough and 23 are
            // not.
            demandMet = series.shotsFired >= usoMinMagazine * weapon->magazine;
            break;
        case CoursePlan::Demand::EveryShot: demandMet = series.shotsFired >= series.fixedShots; break;
        case CoursePlan::Demand::Hits: demandMet = series.rawPoints >= hitsAprovado; break;
    }
    // The precision is kept even when the demand was missed: 95 points with too few shots is still
    // a failure.
    return {series.points, demandMet, demandMet && series.points >= porcentagemAprovado};
}

/// Leaves time for the station's own line with the score, and grades a series that has passed.
Routine Course::showVerdict() {
    if (verdict.passed || brisk()) lockGame(true);
    Flash_Color::flash(verdict.passed ? Flash::Passed : Flash::Failed);
    if (brisk()) {
        co_await seconds(verdictPause);
    } else {
        co_await Console_Msg::untilRead();
    }
    if (!verdict.passed) co_return;

    auto earned = [this](const CoursePlan::Grade& grade) { return verdict.precision >= grade.from; };
    // The search stops before the last grade, so when nothing matches it yields that grade,
    // whatever its mark.
    queue(std::find_if(plan.grades.begin(), plan.grades.end() - 1, earned)->line);
    co_await Console_Msg::untilRead();
}

/// A reload opens the station again, as does taking a weapon.
Routine Course::waitForReload(CourseLine retryLine) {
    // Missing the demand outranks low precision, provided the plan has a line for it.
    queue(!verdict.demandMet && plan.tooFewShots ? *plan.tooFewShots : retryLine);
    unlockGame();
    while (!station().active) co_await nextFrame();
}

Routine Course::lookAtTable() {
    player->setTargetLook(player->object().rotation(), tablePitch);
    co_await seconds(turnTime);
}

void Course::loadCartridges() const {
    if (plan.cartridges == 0 || !Weapon::currentWeapon) return;
    Weapon::currentWeapon->ammo = plan.cartridges;
    WepGUI::instance->startGUI();
}

bool Course::holdsOtherWeapon() const {
    // Compares names, so a second copy of the same weapon does not count as another.
    return Weapon::currentWeapon && Weapon::currentWeapon->weaponName != firstWeapon;
}

std::string Course::textOf(const CourseLine& line) const {
    // The texts are format strings checked only at run time, so a stray brace or an unknown name
    // throws when the line is used.
    return fmt::format(fmt::runtime(speaksPortuguese() && line.portuguese ? line.portuguese : line.english),
                       fmt::arg("pass", formatNumber(porcentagemAprovado)),
                       fmt::arg("hits", formatNumber(hitsAprovado)));
}

void Course::queue(const CourseLine& line) const {
    const std::string text = textOf(line);
    // An empty text is skipped, whereas a null Portuguese one has already become English.
    if (!text.empty()) say(text, speaksPortuguese() ? line.portugueseSeconds.value_or(line.seconds) : line.seconds);
}

void Course::queue(const CourseLines& lines) const {
    for (const CourseLine& line : lines) queue(line);
}

void Course::describe(Type<Course>& type) {
    using T = Course;
    type.base<Instruction>();
    type.members<&T::cursorObj, &T::targetPos, &T::playerPos, &T::nextCourseNav, &T::autoNavCourses, &T::autoSave,
                 &T::courseRunning, &T::wasLoading, &T::savingProgress, &T::modeBeforeSaving, &T::firstWeapon,
                 &T::triggerScript>();
}
