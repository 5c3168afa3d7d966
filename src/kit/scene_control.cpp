/*
 * Runs a change of scene as one routine: cover the screen, store the old scene, swap, restore the
 * new one, wait, and uncover. LoadScene is the gate: it settles the indices and modes in the
 * current controller and then starts changeScene, which awaits the other steps in order.
 * `isLoading` stays set through all of it and turns further requests away. SceneLoad components
 * are one source of such requests.
 */
#include "kit/scene_control.h"

#include "engine/engine.h"
#include "kit/save_game_control.h"
#include "kit/screen_fade.h"

using namespace engine;

namespace KVAssets {

void SceneControl::onWake() {
    if (!isActive) return;
    // The first active controller stays; a later one removes its whole object. The survivor must
    // be persistent because changeScene runs on it while its scene is replaced.
    if (current) return object().destroyNow();
    object().makePersistent();
    current = this;
}

void SceneControl::onStart() {
    if (isActive) start(startUp());
}

Routine SceneControl::startUp() {
    if (startFadeIn && ScreenFade::current) ScreenFade::current->setOut(startShowLoading, false);
    co_await nextFrame();

    // An index set beforehand is loaded like any other scene. Otherwise the scene already running
    // is adopted: its index is noted, it is marked visited, and the cover is lifted.
    if (sceneIndex >= 0) {
        LoadScene(sceneIndex, worldIndex, levelIndex, startFadeIn ? ScreenFadeMode::Fade : ScreenFadeMode::NoFade,
                  startShowLoading ? LoadingMode::ShowLoading : LoadingMode::HideLoading);
    } else {
        sceneIndex = activeSceneIndex();
        SaveGameControl::markVisited(sceneIndex);
        fadeInScreen();
    }
}

bool SceneControl::LoadScene(int scene, int world, int level, ScreenFadeMode fadeScreen, LoadingMode loadingText) {
    if (!current || !current->isActive || current->isLoading) return false;
    SceneControl& loader = *current;
    // An index outside the range falls back to the first scene: with 5 scenes, both -1 and 5
    // become 0.
    if (scene < 0 || scene >= sceneCount()) scene = 0;
    // The new indices are set before the load has succeeded; the old ones are kept so that
    // swapScene can put them back.
    loader.lastSceneIndex = std::exchange(loader.sceneIndex, scene);
    loader.lastWorldIndex = std::exchange(loader.worldIndex, world);
    loader.lastLevelIndex = std::exchange(loader.levelIndex, level);

    const LoadingMode usualLoading = loader.showLoading ? LoadingMode::ShowLoading : LoadingMode::HideLoading;
    const ScreenFadeMode usualFade = loader.loadFade ? ScreenFadeMode::Fade : ScreenFadeMode::NoFade;
    // `Default` is resolved here, so changeScene meets only definite modes. With showLoading
    // false, for example, it becomes HideLoading.
    loader.loading = loadingText == LoadingMode::Default ? usualLoading : loadingText;
    loader.fade = fadeScreen == ScreenFadeMode::Default ? usualFade : fadeScreen;
    loader.start(loader.changeScene(scene));
    return true;
}

Routine SceneControl::changeScene(int scene) {
    isLoading = true;
    co_await nextFrame();
    const bool withPanel = loading == LoadingMode::ShowLoading;
    if (fade == ScreenFadeMode::Fade) co_await ScreenFade::toBlack(withPanel);

    co_await leaveScene();
    co_await swapScene(scene);
    if (SaveGameControl::current) co_await enterScene(scene);

    // transitionTime keeps counting when game time is stopped, so this wait ends even then. A
    // loadDelay of 1 with frames of 0.25 s takes 4 frames.
    for (float waited = 0; waited < loadDelay; waited += transitionTime()) co_await nextFrame();
    co_await nextFrame();
    co_await ScreenFade::toClear();
    // Cleared only after the cover is gone, so LoadScene also refuses requests during the fade-in.
    isLoading = false;
}

// Time stands still from here until the next scene has its saved state, so that nothing moves in between.
Routine SceneControl::leaveScene() {
    // While SaveGameControl::isLoading is set the old scene is not stored, and enterScene restores
    // the next one whether or not it was visited.
    if (!SaveGameControl::current || !SaveGameControl::current->scenePersistence || SaveGameControl::isLoading)
        co_return;
    // Must be read before time is stopped, or the 0 set below would be remembered instead.
    lastTimeScale = timeScale();
    setTimeScale(0);
    SaveGameControl::SaveSceneData();
    co_await nextFrame();
}

Routine SceneControl::swapScene(int scene) {
    std::shared_ptr<engine::SceneLoad> load = loadSceneAsync(scene);
    load->allowActivation = false;
    while (!load->done) {
        // Readiness is sampled before the frame wait, so activation is allowed one frame after the
        // load reports it. Two more frames pass before `done` is tested again.
        const bool ready = load->progress >= engine::SceneLoad::readyProgress;
        co_await nextFrame();
        if (!ready) continue;
        load->allowActivation = true;
        co_await nextFrame();
        co_await nextFrame();
    }

    failed = load->failed;
    if (!failed) co_return;
    // The load failed, so the indices return to the values they had before LoadScene changed them.
    sceneIndex = lastSceneIndex;
    worldIndex = lastWorldIndex;
    levelIndex = lastLevelIndex;
}

Routine SceneControl::enterScene(int scene) {
    const bool persistence = SaveGameControl::current->scenePersistence;
    const bool restore = !failed && (SaveGameControl::isLoading || (persistence && SaveGameControl::visited(scene)));
    if (restore) {
        SaveGameControl::LoadSceneData();
        co_await nextFrame();
    }
    // Also needed on a first visit or after a failed load, where nothing is restored but
    // leaveScene may have stopped time. A scene left at 0.5 resumes at 0.5; one left at 0 resumes
    // at 1, as it would otherwise stand still.
    if (restore || persistence) setTimeScale(lastTimeScale == 0 ? 1 : lastTimeScale);
    // Comes after `restore` is worked out; marked earlier, a first visit would look like a return.
    if (!failed) SaveGameControl::markVisited(scene);
}

void SceneControl::fadeOutScreen() {
    if (ScreenFade::current) ScreenFade::current->fadeOutScreen();
}

void SceneControl::fadeInScreen() {
    if (ScreenFade::current) ScreenFade::current->fadeInScreen();
}

void SceneControl::setOutScreen() {
    if (ScreenFade::current) ScreenFade::current->setOutScreen();
}

void SceneControl::setInScreen() {
    if (ScreenFade::current) ScreenFade::current->setInScreen();
}

void SceneControl::describe(Type<SceneControl>& type) {
    using T = SceneControl;
    type.members<&T::current, &T::isActive, &T::isLoading, &T::failed, &T::sceneIndex, &T::worldIndex, &T::levelIndex,
                 &T::lastSceneIndex, &T::lastWorldIndex, &T::lastLevelIndex, &T::startFadeIn, &T::startShowLoading,
                 &T::loadDelay, &T::loadFade, &T::showLoading, &T::loading, &T::fade, &T::lastTimeScale>();
    type.members<&T::loadScene, &T::debugLoadScene, &T::debugLoadScene2, &T::fadeOutScreen, &T::fadeInScreen,
                 &T::setOutScreen, &T::setInScreen>();
    using Full = bool (*)(int, int, int, ScreenFadeMode, LoadingMode);
    // A function pointer carries no default arguments, so the trailing defaults are given again
    // here; the cast picks the overload.
    type.member<static_cast<Full>(&T::LoadScene)>("LoadScene", {"Default", "Default"});
    type.member<static_cast<bool (*)(int, ScreenFadeMode)>(&T::LoadScene)>("LoadScene", {"Default"});
}

void SceneLoad::receive(Receiver event) {
    if (event == modeReceiver) TriggerAction();
}

void SceneLoad::TriggerAction() {
    // Events arrive here through receive, but a direct call does too, so None has to be ruled out
    // here as well.
    if (enabled() && modeReceiver != Receiver::None) run();
}

void SceneLoad::run() {
    SceneControl::LoadScene(sceneIndex, worldIndex, levelIndex, fadeMode, loadingMode);
    // runOnce turns off only this component, which makes TriggerAction refuse from then on.
    // disableOnComplete turns off the whole object as soon as the request is made, without waiting
    // for the load to end.
    if (runOnce) setEnabled(false);
    if (disableOnComplete) object().setActive(false);
}

void SceneLoad::describe(Type<SceneLoad>& type) {
    using T = SceneLoad;
    type.members<&T::modeReceiver, &T::disableOnComplete, &T::runOnce, &T::sceneIndex, &T::worldIndex, &T::levelIndex,
                 &T::fadeMode, &T::loadingMode, &T::Trigger, &T::TriggerA, &T::TriggerB, &T::animTrigger,
                 &T::TriggerAction, &T::run>();
}

}  // namespace KVAssets
