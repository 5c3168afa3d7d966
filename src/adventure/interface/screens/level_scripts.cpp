/*
 * Runs the small scripts that start when a screen is switched on. The arrival scripts spend a run,
 * then start a routine that announces the screen; the transitions among them go on to
 * `navegaTarget`, which hands over to `Nav_Control`. They share the static `Control_0::gameMode`,
 * set to Busy while the player has to wait and back to Play afterwards. The other scripts rewrite
 * where screens lead or what they sound like, or just log.
 */
#include "adventure/interface/screens/level_scripts.h"

#include "adventure/interface/hub.h"
#include "adventure/interface/saves/sav_control.h"
#include "adventure/interface/screens/nav_control.h"
#include "adventure/interface/screens/nav_level.h"
#include "adventure/objects/actions/console_lines.h"
#include "adventure/objects/clicking/obj_game.h"
#include "adventure/objects/inventory/obj_control.h"
#include "adventure/objects/receivers/receivers.h"
#include "engine/engine.h"
#include "shell/feedback/console_msg.h"
#include "shell/feedback/fade_tela.h"
#include "shell/feedback/flash_color.h"
#include "shell/game/control_0.h"

using namespace engine;

namespace {

constexpr float lineTime = 7;
constexpr float secondPictureShare = 1.5f;  ///< Of the first picture's time.

bool stillArriving() {
    return Nav_Control::isNavigating || Sav_Control::gameLoading || hub().fade_view->running ||
           hub().fade_screen->running || Control_0::gamePaused;
}

}  // namespace

// A `repeat` of 2 allows two runs and then refuses at 0. A negative value is never counted down,
// so it allows runs without end.
bool ArrivalScript::spendRun() {
    if (repeat == 0) return false;
    if (repeat > 0) --repeat;
    return true;
}

// A negative `corFlash` means no flash, but the sound and the lines still come.
void ArrivalScript::announce(bool flashUntilStopped) const {
    hub().Play_Sound(startSound);
    for (const std::string& line : msgs) queueLine(line, lineTime, typeEffect ? Typing::On : Typing::Off);
    if (corFlash < 0) return;
    flashUntilStopped ? hub().flash_Color->Flash(corFlash) : hub().flash_Color->FlashLongo(corFlash);
}

void ArrivalScript::describe(Type<ArrivalScript>& type) {
    using T = ArrivalScript;
    type.members<&T::repeat, &T::msgs, &T::typeEffect, &T::corFlash, &T::startSound>();
}

void NavTrigger::onEnable() {
    if (spendRun()) start("startWait", startWait());
}

Routine NavTrigger::startWait() {
    // `onEnable` runs while the screen is still being switched on, so the arrival state is first
    // looked at one frame later.
    co_await nextFrame();
    while (stillArriving()) co_await nextFrame();
    // Set before the delay, so that the player is held during it too, and not only while the lines
    // are shown.
    if (forceWait) Control_0::gameMode = Mode::Busy;
    if (delay > 0) co_await seconds(delay);

    announce(forceWait);
    co_await Console_Msg::untilRead();
    // Same test as in `announce`, so a script without a flash does not start one here.
    if (corFlash >= 0) hub().flash_Color->FlashCurto(corFlash);
    if (forceWait) Control_0::gameMode = Mode::Play;
}

void NavTrigger::describe(Type<NavTrigger>& type) {
    type.base<ArrivalScript>().members<&NavTrigger::forceWait, &NavTrigger::delay, &NavTrigger::startWait>();
}

void NavTransition::onEnable() {
    if (!spendRun()) return;
    // Set before the routine starts, since that waits several times before it moves on.
    // `onDisable` gives the game back when the move switches this screen off.
    Control_0::gameMode = Mode::Busy;
    start("startTransition", startTransition());
}

void NavTransition::onDisable() {
    // Mode 0 here means that a load, a restart or a change of scene is taking the screen away.
    if (Control_0::gameMode != Mode::Idle) Control_0::gameMode = Mode::Play;
}

Routine NavTransition::startTransition() {
    co_await announceOnceActivated();
    co_await seconds(waitTime);
    // The screen lasts at least `waitTime`, and longer if the lines are still unread by then.
    co_await Console_Msg::untilRead();
    navegaTarget(targetNav);
}

Routine NavTransition::announceOnceActivated() {
    // A screen is activated just after it is switched on, and that clears the console.
    co_await endOfFrame();
    announce(false);
}

void NavTransition::navegaTarget(Ref<Object> target) {
    // The trailing 0 in the call below is the enter act, so a move from here asks for none.
    Obj_Control::instance->deselectObj(true, false);
    Nav_Control::instance->navigateToTarget(target, enterPoint, 0, navFade, targetSound);
}

void NavTransition::describe(Type<NavTransition>& type) {
    using T = NavTransition;
    type.base<ArrivalScript>()
        .members<&T::waitTime, &T::navFade, &T::targetNav, &T::enterPoint, &T::targetSound, &T::navegaTarget,
                 &T::startTransition>();
}

void NavAnim::onEnable() {
    if (!spendRun()) return;
    Control_0::gameMode = Mode::Busy;
    start("startAnim", startAnim());
}

void NavAnim::onDisable() {
    NavTransition::onDisable();
    // Puts the first picture back, so that the screen does not come up with the second one next
    // time.
    if (nav_Level) nav_Level->set_background(0);
}

Routine NavAnim::startAnim() {
    // Done before the first wait, so that the first picture is there from the start.
    nav_Level->set_background(0);
    co_await announceOnceActivated();
    co_await seconds(waitTime);
    if (!sounds.empty()) hub().Play_Sound(sounds[0]);
    nav_Level->set_background(1);
    // With a `waitTime` of 2 the first picture stays for 2 seconds after the announcement and the
    // second for 3.
    co_await seconds(waitTime * secondPictureShare);
    navegaTarget(targetNav);
}

void NavAnim::describe(Type<NavAnim>& type) {
    type.base<NavTransition>().members<&NavAnim::nav_Level, &NavAnim::sounds, &NavAnim::startAnim>();
}

void NavChangeTarget::onEnable() {
    // Tests and clears the mark in one step, so later activations change nothing.
    if (!std::exchange(firstTime, false)) return;
    if (objNavTarget) {
        objNavTarget->targetNav = navTarget;
        objNavTarget->navFade = doFade;
    }
    // The doorway above is changed in any case, but an arrow takes precedence over the select
    // trigger: with `navLevel` set, `objSelectNav` has no effect.
    if (navLevel) {
        changeArrow();
    } else if (objSelectNav && obj_Game) {
        makeSelectTrigger();
    }
}

// `dirTarget` holds one direction, so at most one arrow changes; None leaves them all as they are.
void NavChangeTarget::changeArrow() const {
    auto lead = [this](Ref<Object>& target, bool& fade) {
        target = navTarget;
        fade = doFade;
    };
    if (dirTarget == direction::Up) lead(navLevel->upTarget, navLevel->upFade);
    if (dirTarget == direction::Back) lead(navLevel->backTarget, navLevel->backFade);
    if (dirTarget == direction::Left) lead(navLevel->leftTarget, navLevel->leftFade);
    if (dirTarget == direction::Right) lead(navLevel->rightTarget, navLevel->rightFade);
}

// Clears the other four verbs, so that selecting is the only one of the five that still does
// something.
void NavChangeTarget::makeSelectTrigger() const {
    obj_Game->Combine = obj_Game->Talk = obj_Game->Look = obj_Game->Cancel = Obj_Game::Verbs::None;
    obj_Game->Select = Obj_Game::Verbs::Trigger;
}

void NavChangeTarget::describe(Type<NavChangeTarget>& type) {
    using T = NavChangeTarget;
    type.members<&T::navLevel, &T::dirTarget, &T::objNavTarget, &T::navTarget, &T::doFade, &T::obj_Game,
                 &T::objSelectNav, &T::firstTime>();
}

void Nav_Music::onEnable() {
    if (runOnEnable) triggerScript();
}

void Nav_Music::Trigger_Verb() {
    if (runOnTrigger) triggerScript();
}

void Nav_Music::triggerScript() {
    for (int i = 0; i < navLevels.count(); ++i) {
        // Each list is judged by itself. With three screens, three music numbers and no ambient
        // numbers, only the music changes.
        if (musicIndex.size() == navLevels.size()) navLevels[i]->musicIndex = musicIndex[i];
        if (ambientIndex.size() == navLevels.size()) navLevels[i]->ambientSndIndex = ambientIndex[i];
    }
}

void Nav_Music::describe(Type<Nav_Music>& type) {
    using T = Nav_Music;
    type.members<&T::runOnEnable, &T::runOnTrigger, &T::navLevels, &T::musicIndex, &T::ambientIndex, &T::triggerScript,
                 &T::Trigger_Verb>();
}

void NavCustom::onStart() {
    logInfo("Start unico Custom do Level ou pequeno cinematic");
}

void NavCustom::onEnable() {
    logInfo("Executa CustomLevel");
}
