/*
 * Replaces the running scene with another behind a darkened view: the game goes idle, the scene
 * loads with its activation held, and it is let in once it is ready. Nav_Scene turns a scene
 * object's settings into a request to the persistent Scene_Control, while Nav_Debug runs a shorter
 * switch of its own from the keyboard. The world, level and entry point are stored before the
 * routine starts, where the new scene can read them. A load that fails fades the view back in and
 * returns the game to Play.
 */
#include "adventure/interface/screens/scene_control.h"

#include "adventure/interface/hub.h"
#include "engine/engine.h"
#include "shell/feedback/fade_tela.h"
#include "shell/game/control_0.h"

using namespace engine;

namespace {

// Switches are started and stopped under this one name, so a new request replaces a switch still
// under way on the same component.
constexpr const char* switchRoutine = "runScript";

// The cast catches numbers too big for an int: 4294967297 would be cut to 1, differs from it, and
// is refused. Negative numbers pass.
std::optional<int> sceneNumberIn(const std::string& text) {
    std::optional<long long> number = parseInt(trim(text));
    if (number && *number == static_cast<int>(*number)) return static_cast<int>(*number);
    logWarning("'{}' is no scene number", text);
    return std::nullopt;
}

/// Takes the game and darkens the view, then asks for the scene with its activation held.
Routine darkenAndRequest(int scene, bool showLoading, std::shared_ptr<SceneLoad>* load) {
    Control_0::gameMode = Mode::Idle;
    co_await hub().fade_view->toBlack();
    if (showLoading) hub().Loading_Panel->setActive(true);
    // The loading panel gets a frame to appear before the load begins.
    co_await nextFrame();
    *load = loadSceneAsync(scene);
    (*load)->allowActivation = false;
}

/// After a scene that could not be read, the one that was running goes on.
void giveGameBack() {
    hub().fade_view->FadeIn();
    Control_0::gameMode = Mode::Play;
}

}  // namespace

// Only the object that becomes the instance takes up its panel setting here.
void Scene_Control::onWake() {
    if (claimPersistentSingleton(instance, *this)) currentShowLoading = showLoading;
}

// Scene 0 stands for goToScene: with goToScene at 3, a request for 0 loads scene 3. If both are 0
// nothing loads, though the positions have already been stored.
void Scene_Control::navScene(int sceneIndex, int forceShowLoading, int world, int level, int enterPoint) {
    prepare(forceShowLoading, world, level, enterPoint);
    if (sceneIndex == 0) sceneIndex = goToScene;
    if (sceneIndex != 0) switchScene(sceneIndex, changeGameMode);
}

void Scene_Control::navScene(const std::string& sceneIndex) {
    if (std::optional<int> scene = sceneNumberIn(sceneIndex)) navScene(*scene, LoadingPanel::Default, 0, 0, 0);
}

// Must come before switchScene, whose routine reads currentShowLoading. Default goes back to the
// component's own setting, so a choice forced by one request does not carry over to the next.
void Scene_Control::prepare(int forceShowLoading, int world, int level, int enterPoint) {
    worldIndex = world;
    levelIndex = level;
    enterPointIndex = enterPoint;
    if (forceShowLoading == LoadingPanel::Show) currentShowLoading = true;
    if (forceShowLoading == LoadingPanel::Hide) currentShowLoading = false;
    if (forceShowLoading == LoadingPanel::Default) currentShowLoading = showLoading;
}

void Scene_Control::switchScene(int scene, int modeAfter) {
    stop(switchRoutine);
    start(switchRoutine, runScript(scene, modeAfter));
}

Routine Scene_Control::runScript(int scene, int modeAfter) {
    isLoading = true;
    std::shared_ptr<SceneLoad> load;
    // The load comes back through the pointer, which is empty until this wait is over.
    co_await darkenAndRequest(scene, currentShowLoading, &load);
    while (!load->done) {
        // With activation held, a good load waits at readyProgress and does not become done until
        // it is let through here.
        if (load->progress >= SceneLoad::readyProgress) {
            hub().fade_view->FadeBlack();
            co_await nextFrame();
            load->allowActivation = true;
        }
        co_await nextFrame();
    }

    hub().Loading_Panel->setActive(false);
    co_await nextFrame();
    // The flag falls one frame before the mode is set below.
    isLoading = false;
    co_await nextFrame();
    if (load->failed) co_return giveGameBack();
    // With modeAfter at 0 or less the mode is left alone; it is still Idle then, unless something
    // else has changed it.
    if (modeAfter > 0) Control_0::gameMode = modeAfter;
}

void Scene_Control::describe(Type<Scene_Control>& type) {
    using T = Scene_Control;
    type.members<&T::instance, &T::isLoading, &T::showLoading, &T::goToScene, &T::changeGameMode,
                 &T::currentShowLoading, &T::worldIndex, &T::levelIndex, &T::enterPointIndex, &T::triggerScript>();
    // navScene is overloaded, so each form is registered through a lambda that picks the overload
    // by its arguments.
    type.operation("navScene", [](T& self, const std::string& scene) { self.navScene(scene); });
    type.operation("navScene", [](T& self, int scene, int loading, int world, int level, int enterPoint) {
        self.navScene(scene, loading, world, level, enterPoint);
    });
}

void Nav_Scene::onEnable() {
    if (runOnEnable) navScene(0);
}

void Nav_Scene::Trigger_Verb() {
    if (receiveTrigger) navScene(0);
}

// Default with showLoading off becomes Hide, so the loader's own panel setting is not consulted in
// that case.
void Nav_Scene::navScene(int sceneIndex) {
    if (sceneIndex == 0) sceneIndex = goToScene;
    if (sceneIndex == 0) return;
    if (forceShowLoading == LoadingPanel::Default && !showLoading) forceShowLoading = LoadingPanel::Hide;

    // Either way the loader does the work, since this object goes with its scene.
    Scene_Control& loader = *Scene_Control::instance;
    // On this path the loader's changeGameMode applies and this object's is ignored.
    if (runOnControl) return loader.navScene(sceneIndex, forceShowLoading, worldIndex, levelIndex, enterPointIndex);
    // Default can only mean that showLoading is on by now, since the other case was turned into
    // Hide above.
    const int loading = forceShowLoading == LoadingPanel::Default ? LoadingPanel::Show : forceShowLoading;
    loader.prepare(loading, worldIndex, levelIndex, enterPointIndex);
    // A changeGameMode of -1 gives Play, so a switch on this path does not leave the mode at Idle.
    loader.switchScene(sceneIndex, changeGameMode > 0 ? changeGameMode : Mode::Play);
}

void Nav_Scene::navScene(const std::string& sceneIndex) {
    if (std::optional<int> scene = sceneNumberIn(sceneIndex)) navScene(*scene);
}

void Nav_Scene::describe(Type<Nav_Scene>& type) {
    using T = Nav_Scene;
    type.members<&T::runOnControl, &T::showLoading, &T::receiveTrigger, &T::runOnEnable, &T::goToScene, &T::worldIndex,
                 &T::levelIndex, &T::enterPointIndex, &T::changeGameMode, &T::forceShowLoading, &T::triggerScript,
                 &T::Trigger_Verb>();
    type.operation("navScene", [](T& self, const std::string& scene) { self.navScene(scene); });
}

// With debugMode off the component disables itself. The digit must be down when Delete is pressed:
// with 3 held, i is 2 and scene 3 loads. If several are held, the lowest wins.
void Nav_Debug::onFrame() {
    if (!debugMode) return setEnabled(false);
    if (!input::pressed(Key::Delete)) return;

    constexpr Key digits[] = {Key::Alpha1, Key::Alpha2, Key::Alpha3, Key::Alpha4,
                              Key::Alpha5, Key::Alpha6, Key::Alpha7, Key::Alpha8};
    for (int i = 0; i < std::ssize(digits); ++i) {
        if (input::held(digits[i])) return navScene(i + 1);
    }
    if (input::held(Key::Alpha9)) navScene(customIndex);
}

void Nav_Debug::navScene(int sceneIndex) {
    if (!debugMode) return;
    hub().Play_Sound(HubSound::Confirm);
    if (sceneIndex < 0) return;
    stop(switchRoutine);
    start(switchRoutine, runScript(sceneIndex));
}

// Leaves Scene_Control's isLoading and stored positions untouched.
Routine Nav_Debug::runScript(int scene) {
    logInfo("Debug Loading - {}", scene);
    std::shared_ptr<SceneLoad> load;
    co_await darkenAndRequest(scene, showLoading, &load);
    while (!load->done && load->progress < SceneLoad::readyProgress) co_await nextFrame();

    // The wait above also ends on done, which covers a load that fails before reaching
    // readyProgress.
    load->allowActivation = true;
    releaseUnusedAssets();
    if (showLoading) hub().Loading_Panel->setActive(false);
    while (!load->done) co_await nextFrame();

    co_await nextFrame();
    if (load->failed) co_return giveGameBack();
    if (changeGameMode > 0) Control_0::gameMode = changeGameMode;
}

void Nav_Debug::describe(Type<Nav_Debug>& type) {
    using T = Nav_Debug;
    type.members<&T::debugMode, &T::showLoading, &T::customIndex, &T::changeGameMode, &T::navScene>();
}
