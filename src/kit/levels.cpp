/*
 * Moves the player between the levels of a scene by switching objects on and off while the screen
 * is black. A press on the panel goes by its direction number to the level node enabled last,
 * which looks up its target and has the level controller load it. The controller notes the new
 * indexes, shared with the scene loader if there is one, and starts a routine that fades,
 * switches, waits and fades back. The panel's buttons are cleared when a move begins and lit at
 * its end for the level then enabled. The classes find each other through static `current`
 * references, which may be empty.
 */
#include "kit/levels.h"

#include "engine/engine.h"
#include "engine/ui/widgets/button.h"
#include "kit/scene_control.h"
#include "kit/screen_fade.h"

using namespace engine;

namespace KVAssets {
namespace {

void clearPanel() {
    if (LevelNavPanel::current) LevelNavPanel::current->clear();
}

/// The loader's index wins, unless it has none.
void agree(int& loaders, int& own) {
    // After this both hold the same number. With the loader at -1 and an own index of 1 both
    // become 1; with the loader at 3 both become 3.
    if (loaders < 0) loaders = own;
    own = loaders;
}

}  // namespace

// The position in this list is the direction number that `navigateTo` and `setButton` take, so the
// order must stay that of the panel's buttons: entry 4 is top left.
List<LevelNavigation::Way> LevelNavigation::ways() const {
    return {{upTarget.get(), upFade},
            {downTarget.get(), downFade},
            {leftTarget.get(), leftFade},
            {rightTarget.get(), rightFade},
            {topLeftTarget.get(), topLeft},
            {topRightTarget.get(), topRight},
            {bottomLeftTarget.get(), bottomLeft},
            {bottomRightTarget.get(), bottomRight}};
}

void LevelNavigation::onDisable() {
    // A level enabled before this one is switched off has already taken `current`, and must keep
    // it.
    if (current == this) current = nullptr;
}

// Only switches buttons on. Those of the level before go dark because `loadLevel` clears the panel
// before the move starts.
void LevelNavigation::refresh() {
    const List<Way> all = ways();
    for (int direction = 0; LevelNavPanel::current && direction < all.count(); ++direction) {
        if (all[direction].target) LevelNavPanel::current->setButton(direction, true);
    }
}

void LevelNavigation::navigateTo(int index) {
    const List<Way> all = ways();
    if (!all.hasIndex(index)) return logInfo("Button does not exist!");
    // A direction without a target passes null here, and `loadLevel` then returns without moving.
    LevelControl::loadLevel(all[index].target, all[index].fades);
}

void LevelNavigation::debugClear() {
    clearPanel();
}

void LevelNavigation::debugLoadThis() {
    LevelControl::loadLevel(this, true);
}

void LevelNavigation::describe(Type<LevelNavigation>& type) {
    using T = LevelNavigation;
    type.members<&T::current, &T::worldIndex, &T::levelIndex, &T::upTarget, &T::downTarget, &T::leftTarget,
                 &T::rightTarget, &T::topLeftTarget, &T::topRightTarget, &T::bottomLeftTarget, &T::bottomRightTarget,
                 &T::upFade, &T::downFade, &T::leftFade, &T::rightFade, &T::topLeft, &T::topRight, &T::bottomLeft,
                 &T::bottomRight, &T::refresh, &T::navigateTo, &T::debugRefresh, &T::debugClear, &T::debugLoadThis>();
}

void LevelControl::onEnable() {
    current = this;
    start(startUp());
}

Routine LevelControl::startUp() {
    for (int frame = 0; frame < 3; ++frame) co_await nextFrame();
    // With a scene loader the start is left to the scene. A controller enabled during the three
    // frames has taken `current` and runs its own start.
    if (!SceneControl::current && current == this) initialize(true);
}

void LevelControl::initialize(bool fadeScreen) {
    SceneControl* loader = SceneControl::current.get();
    // Without a level controller there is no world or level to name, so the loader must not keep
    // the numbers of an earlier scene.
    if (!current) {
        if (loader) loader->worldIndex = loader->levelIndex = -1;
        return;
    }
    if (loader) {
        agree(loader->worldIndex, current->worldIndex);
        agree(loader->levelIndex, current->levelIndex);
    }
    // Switches off whatever the scene was saved with, so that only the agreed world and level come
    // on.
    current->resetAll();
    loadLevel(current->worldIndex, current->levelIndex, fadeScreen);
}

void LevelControl::loadLevel(int world, int level, bool fadeScreen) {
    if (!current || current->isNavigating) return;
    // Locks the buttons for the length of the move; `move` lights them again at its end.
    clearPanel();
    // Controller and loader are changed together, so they go on agreeing. A call with world -1 and
    // level 4 keeps both worlds and sets both levels to 4.
    if (world >= 0) current->worldIndex = world;
    if (level >= 0) current->levelIndex = level;
    if (SceneControl* loader = SceneControl::current.get()) {
        if (world >= 0) loader->worldIndex = world;
        if (level >= 0) loader->levelIndex = level;
    }
    // Left for the routine to pick up, which resets it, so it holds for one move. It skips the
    // fade to black; the fade to clear still runs.
    if (!fadeScreen) current->skipFade = true;
    current->start(current->move());
}

void LevelControl::loadLevel(LevelNavigation* target, bool fadeScreen) {
    if (!target || !current) return;
    const auto& levels = current->levels;
    // A negative index would mean "leave as it is" further on, so the sign is dropped and the
    // number then checked against the list. A node with -1 that is listed at 4 is tried at 1, is
    // not found there, and gets 4.
    target->levelIndex = std::abs(target->levelIndex);
    if (!levels.hasIndex(target->levelIndex) || levels[target->levelIndex] != target) {
        if (!levels.contains(target)) {
            return logInfo("Error: Level not found in LevelControl Array! Run Update from LevelControl to fix it.");
        }
        target->levelIndex = levels.indexOf(target);
    }
    loadLevel(target->worldIndex, target->levelIndex, fadeScreen);
}

Routine LevelControl::move() {
    // Stays set until the last line, and `loadLevel` drops requests while it is.
    isNavigating = true;
    co_await nextFrame();
    if (!std::exchange(skipFade, false)) co_await ScreenFade::toBlack();

    // Goes before the switching on, because `loadLevelIndex` leaves other valid entries as they
    // are. A target that is already on is not switched off in between.
    resetAllExcept(worldIndex, levelIndex);
    co_await nextFrame();
    loadLevelIndex(worldIndex, levelIndex);
    for (int frame = 0; frame < 3; ++frame) co_await nextFrame();
    if (navigationDelay > 0) co_await seconds(navigationDelay);

    co_await ScreenFade::toClear();
    // The panel asks the level node enabled last for its ways, so this has to follow the
    // switching.
    if (LevelNavPanel::current) LevelNavPanel::current->refresh();
    isNavigating = false;
}

// The controller itself stays enabled, but the static moves do nothing until one is enabled again.
void LevelControl::clear() {
    current = nullptr;
    clearPanel();
}

void LevelControl::resetLevels(int keptLevel) {
    for (int i = 0; i < levels.count(); ++i) {
        // A kept index of -1 matches no entry, so everything goes off. Empty entries are skipped.
        if (i != keptLevel && levels[i]) levels[i]->object().setActive(false);
    }
}

void LevelControl::resetWorlds(int keptWorld) {
    for (int i = 0; i < worlds.count(); ++i) {
        if (i != keptWorld && worlds[i]) worlds[i]->setActive(false);
    }
}

void LevelControl::resetAllExcept(int keptWorld, int keptLevel) {
    resetLevels(keptLevel);
    resetWorlds(keptWorld);
}

// Below 0 a kind is left alone, a filled entry is switched on, and an empty or missing one
// switches off all of its kind. With five entries, level 9 darkens every level, and so does level
// 0 while its entry is empty.
void LevelControl::loadLevelIndex(int world, int level) {
    if (world >= 0) worlds.hasIndex(world) && worlds[world] ? worlds[world]->setActive(true) : resetWorlds(-1);
    if (level >= 0) levels.hasIndex(level) && levels[level] ? levels[level]->object().setActive(true) : resetLevels(-1);
}

// Takes the node itself, so it need not be listed. It neither fades, switches other levels off nor
// changes the controller's indexes.
void LevelControl::loadLevelTarget(LevelNavigation& target) {
    loadLevelIndex(target.worldIndex, -1);
    target.object().setActive(true);
}

void LevelControl::getLevels() {
    // Starts with one empty entry, so the first level found gets number 1. Each number is taken
    // just before the node is added and so equals its position.
    levels = List<Ref<LevelNavigation>>(1);
    for (LevelNavigation* level : object().componentsBelow<LevelNavigation>(Search::All)) {
        level->levelIndex = levels.count();
        levels.push_back(level);
    }
    logInfo("Levels array updated!");
}

void LevelControl::describe(Type<LevelControl>& type) {
    using T = LevelControl;
    type.members<&T::current, &T::isNavigating, &T::worldIndex, &T::levelIndex, &T::navigationDelay, &T::worlds,
                 &T::levels, &T::skipFade, &T::initialize, &T::clear, &T::debugLoadLevel, &T::resetLevels,
                 &T::resetWorlds, &T::resetAll, &T::resetAllExcept, &T::loadLevelIndex, &T::loadLevelTarget,
                 &T::getLevels>();
    // The move to a level node takes two arguments as the move by number does, so it is reached as `loadLevelTarget`.
    type.member<static_cast<void (*)(int, int, bool)>(&T::loadLevel)>("loadLevel");
    type.member<static_cast<void (*)(int, bool)>(&T::loadLevel)>("loadLevel");
}

void LevelNavPanel::onWake() {
    // The first panel to wake keeps the place, unlike levels and controllers, where the latest
    // takes it.
    if (!current) current = this;
    clear();
}

void LevelNavPanel::onDisable() {
    if (clearInstance && current == this) current = nullptr;
}

void LevelNavPanel::clear() {
    for (int i = 0; i < navButtons.count(); ++i) setButton(i, false);
}

void LevelNavPanel::setButton(int index, bool active) {
    if (!navButtons.hasIndex(index) || !navButtons[index]) return;
    // The button's object stays on; it is locked and its image's pointer blocking follows. The
    // image comes from `image()`, which throws when there is none, so each listed button needs
    // one.
    navButtons[index]->interactable = navButtons[index]->image().blocksPointer = active;
}

void LevelNavPanel::refresh() {
    if (LevelNavigation::current) LevelNavigation::current->refresh();
}

void LevelNavPanel::buttonPress(int buttonIndex) {
    if (navButtons.hasIndex(buttonIndex) && LevelControl::current && LevelNavigation::current) {
        // The button's number is its direction, so button 3 leads to `rightTarget`.
        LevelNavigation::current->navigateTo(buttonIndex);
    }
}

void LevelNavPanel::describe(Type<LevelNavPanel>& type) {
    using T = LevelNavPanel;
    type.members<&T::current, &T::clearInstance, &T::navButtons, &T::clear, &T::setButton, &T::refresh,
                 &T::buttonPress>();
}

}  // namespace KVAssets
