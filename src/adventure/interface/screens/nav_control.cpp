/*
 * Decides which screen and world of a scene are on, and moves the player between them. `onStart`
 * opens the first screen, `navigateToTarget` starts a routine that fades, switches the old screen
 * off and the new one on, and `setLevel` changes screens at once. `saveValues` and `loadValues`
 * carry the place to and from a save. `currentLevel` is the state they share, and it must be set
 * before the walker can be looked up.
 */
#include "adventure/interface/screens/nav_control.h"

#include "adventure/interface/saves/pose_numbers.h"
#include "adventure/interface/saves/sav_control.h"
#include "adventure/interface/screens/nav_level.h"
#include "adventure/interface/screens/scene_control.h"
#include "adventure/objects/characters/player_pf.h"
#include "adventure/objects/inventory/obj_control.h"
#include "engine/engine.h"
#include "shell/feedback/fade_tela.h"
#include "shell/game/control_0.h"
#include "shell/game/gui_control.h"

using namespace engine;

namespace {

constexpr const char* moveRoutine = "moveTo";
constexpr int framesBetweenScreens = 3;

/// Null unless the current screen is played with a point-and-click walker.
Object* currentWalker() {
    const Ref<Object>& player = Nav_Control::currentLevel->require<Nav_Level>().player;
    return player && player->component<Player_PF>() ? player.get() : nullptr;
}

/// Leaves only entry `number`, counted from 1, switched on; none for 0. Tells whether there is such an entry.
bool showOnly(const ObjectList& objects, int number) {
    if (number > objects.count()) {
        logError("Nav_Control: there is no entry {} in a list of {}", number, objects.count());
        return false;
    }
    switchOff(objects);
    if (number > 0) objects[number - 1]->setActive(true);
    return true;
}

/// The first entry never counts as shown, so asking for it always tidies up the others.
bool alreadyShown(const ObjectList& objects, int number) {
    return number > 1 && number <= objects.count() && objects[number - 1]->active();
}

}  // namespace

void Nav_Control::onWake() {
    claimSingleton(instance, *this);
}

void Nav_Control::onDestroy() {
    // A duplicate that is destroyed must not clear the static state that the remaining instance
    // still uses.
    if (instance && instance != this) return;
    isNavigating = false;
    Nav_Level::playerType = PlayerType::None;
}

void Nav_Control::onStart() {
    // During a load the place comes from the save through `loadValues`, and opening the default
    // screen here would compete with it.
    if (Sav_Control::gameLoading) return;
    // Has to run before the indices are taken from `Scene_Control`, because it sets them to 0.
    resetAll();
    if (Scene_Control::instance && Scene_Control::isLoading) {
        currentWorldIndex = Scene_Control::instance->worldIndex;
        currentLevelIndex = Scene_Control::instance->levelIndex;
        currentEnterPointIndex = Scene_Control::instance->enterPointIndex;
    }
    if (!worlds.empty()) {
        currentWorld = worlds[currentWorldIndex];
        currentWorld->setActive(true);
    }
    currentLevel = levels[currentLevelIndex];
    // For index 0 `firstEnterPointLevel` goes before `enterPoints[0]`. If neither branch applies,
    // the enter point stays null from `resetAll`.
    if (currentEnterPointIndex == 0 && firstEnterPointLevel) {
        enterPointLevel = firstEnterPointLevel;
    } else if (enterPoints.hasIndex(currentEnterPointIndex)) {
        enterPointLevel = enterPoints[currentEnterPointIndex];
    }

    currentLevel->setActive(true);
    currentLevel->require<Nav_Level>().activateLevel();
    enterActLevel = 0;
    setUniverse(true);
    // Through a door the pointer comes as the last scene left it.
    if (Scene_Control::instance && Scene_Control::isLoading) Nav_Level::fitPointerToPlayer();
}

void Nav_Control::navigateToTarget(Ref<Object> level, Ref<Object> enterPoint, int enterAct, bool fadeOutIn,
                                   const AudioClipRef& som) {
    // Checked before anything is changed, so a bad target leaves the current screen and any
    // running move alone.
    if (!level || !level->component<Nav_Level>()) {
        return logError("Nav_Control: {} is no screen to move to", level ? level->path() : "nothing");
    }
    isNavigating = true;
    enterPointLevel = enterPoint;
    enterActLevel = enterAct;
    Obj_Control::instance->deselectObj(true, true);
    Gui_Control::instance->Play_Sound(som ? som : defaultNavSound);
    // Left for `moveTo` to pick up, which also clears it.
    skipFade = !fadeOutIn;
    // Two moves at once would leave both of their screens on.
    stop(moveRoutine);
    start(moveRoutine, moveTo(level));
}

Routine Nav_Control::moveTo(Ref<Object> level) {
    Ref<Fade_Tela> fade = Gui_Control::instance->fade_view;
    // Even a move that skips its own fade waits below for one that is already running.
    if (!std::exchange(skipFade, false)) fade->FadeOut();
    while (fade->running) co_await nextFrame();
    setShown(currentLevel, false);

    for (int frame = 0; frame < framesBetweenScreens; ++frame) co_await nextFrame();
    co_await seconds(timeBetweenFade);

    // No wait stands between this and switching the screen on. A move stopped at one of the waits
    // above therefore leaves `currentLevel` on the old screen, which the next move switches off
    // again without harm.
    currentLevel = level;
    level->setActive(true);
    level->send("activateLevel");
}

// Takes two frames at the least, then lasts until no move or load is under way and the game mode
// has left Idle.
Routine Nav_Control::untilGameIsFree() {
    co_await nextFrame();
    co_await nextFrame();
    while (isNavigating || Control_0::gameMode == Mode::Idle || Sav_Control::gameLoading) co_await nextFrame();
    co_await endOfFrame();
}

// Counts from 1, so 2 shows `worlds[1]` and 0 switches every world off. A number past the end is
// logged and leaves `currentWorld` as it was. `currentWorldIndex` is not touched; `loadValues`
// sets it itself.
void Nav_Control::setWorld(int worldIndex) {
    if (alreadyShown(worlds, worldIndex) || !showOnly(worlds, worldIndex)) return;
    currentWorld = worldIndex > 0 ? worlds[worldIndex - 1] : nullptr;
}

// Counts from 0, unlike `setWorld`. There is no fade, and the screen is looked up before the
// others are switched off.
void Nav_Control::setLevel(int levelIndex) {
    Ref<Nav_Level> screen = levels[levelIndex]->require<Nav_Level>();
    switchOff(levels);
    currentLevelIndex = levelIndex;
    currentLevel = screen->object();
    currentLevel->setActive(true);
    screen->activateLevel();
}

// Counts from 1, and 0 switches all particles off and clears `isParticles`. A number out of range
// leaves the flag unchanged.
void Nav_Control::particlesStart(int index) {
    if (particles.empty() || alreadyShown(particles, index)) return;
    if (showOnly(particles, index)) isParticles = index > 0;
}

void Nav_Control::resetAll() {
    // The current objects go by reference as well, since they need not be in the lists. `universe`
    // goes off too, which is why `onStart` switches it on again at its end.
    switchOff({currentWorld, currentLevel, universe});
    switchOff(worlds);
    switchOff(levels);
    currentWorld = currentLevel = enterPointLevel = nullptr;
    enterActLevel = currentWorldIndex = currentLevelIndex = currentEnterPointIndex = 0;
}

void Nav_Control::closeAll() {
    // A move left running would switch its screen on after everything has been closed.
    stop(moveRoutine);
    switchOff({object().children().begin(), object().children().end()});
}

void Nav_Control::closeListedChild() {
    // Starts at 1, so the first screen keeps its children. The screens themselves are not switched
    // off, only what is directly under them.
    for (int i = 1; i < levels.count(); ++i) switchOff({levels[i]->children().begin(), levels[i]->children().end()});
}

void Nav_Control::refreshNavPanel(bool Up, bool Left, bool Right, bool Back) {
    Gui_Control::instance->nav_Panel->Refresh(Up, Left, Right, Back);
}

void Nav_Control::saveValues(NavState& state) const {
    // Replaces the whole state, so members not named here fall back to their defaults; a caller
    // must fill those in afterwards. `indexOf` gives a negative number for an object that is not
    // listed, which is stored as 0.
    state = {.worldIndex = std::max(worlds.indexOf(currentWorld), 0),
             .levelIndex = std::max(levels.indexOf(currentLevel), 0),
             .enterPosition = std::nullopt,
             .enterRotation = std::nullopt};
    if (const Object* walker = currentWalker()) {
        state.enterPosition = toNumbers(walker->position());
        state.enterRotation = toNumbers(walker->rotation());
    }
}

void Nav_Control::loadValues(const NavState& state) {
    currentWorldIndex = state.worldIndex;
    // The saved index counts from 0 and `setWorld` from 1: a saved 2 becomes 3 and shows
    // `worlds[2]`.
    if (!worlds.empty()) setWorld(state.worldIndex + 1);
    setLevel(state.levelIndex);

    // Only after `setLevel`, since the walker is looked up through `currentLevel`. Placing it last
    // also lets the saved position override whatever the activation did.
    Object* walker = currentWalker();
    if (walker && state.enterPosition) walker->setPosition(fromNumbers(*state.enterPosition));
    if (walker && state.enterRotation) walker->setRotation(fromNumbers(*state.enterRotation));
}

void Nav_Control::describe(Type<Nav_Control>& type) {
    using T = Nav_Control;
    type.members<&T::instance, &T::isNavigating, &T::currentWorld, &T::currentLevel, &T::enterPointLevel,
                 &T::enterActLevel, &T::skipFade, &T::particles, &T::universe, &T::worlds, &T::levels, &T::enterPoints,
                 &T::firstEnterPointLevel, &T::defaultNavSound, &T::timeBetweenFade, &T::isParticles,
                 &T::currentWorldIndex, &T::currentLevelIndex, &T::currentEnterPointIndex>();
    // The two values stand in for the last two arguments when they are left out: fade, and no
    // sound of its own, so that `defaultNavSound` plays.
    type.member<&T::navigateToTarget>("navigateToTarget", {true, Value()});
    type.members<&T::setWorld, &T::setLevel, &T::particlesStart, &T::toggleRain, &T::setUniverse, &T::resetAll,
                 &T::closeAll, &T::openAllListed, &T::closeListedChild, &T::refreshNavPanel>();
}
