#pragma once

#include "engine/scene/component.h"

namespace KVAssets {

/// Changes scenes behind the fade, and with the save controller keeps each scene as it was left.
class SceneControl : public engine::Component {
public:
    enum class ScreenFadeMode { NoFade, Fade, Default };
    enum class LoadingMode { HideLoading, ShowLoading, Default };

    static inline engine::Ref<SceneControl> current;

    bool isActive = true;
    int sceneIndex = -1;  ///< Set to 0 or more in a scene file, that scene is loaded at the start.
    int worldIndex = -1, levelIndex = -1;
    bool startFadeIn = true;
    bool startShowLoading = true;
    float loadDelay = 1;  ///< Seconds of black after a load.
    // What `Default` means.
    bool loadFade = true;
    bool showLoading = false;

    bool isLoading = false;
    bool failed = false;  ///< The last load did not bring its scene.
    int lastSceneIndex = -1, lastWorldIndex = -1, lastLevelIndex = -1;
    LoadingMode loading = LoadingMode::Default;
    ScreenFadeMode fade = ScreenFadeMode::Default;
    float lastTimeScale = 1;

    /// Tells whether the request was taken; one made during a load is dropped.
    static bool LoadScene(int scene, int world, int level, ScreenFadeMode fadeScreen = ScreenFadeMode::Default,
                          LoadingMode loadingText = LoadingMode::Default);
    static bool LoadScene(int scene, ScreenFadeMode fadeScreen = ScreenFadeMode::Default) {
        return LoadScene(scene, -1, -1, fadeScreen);
    }
    void loadScene(int scene) { LoadScene(scene); }
    void debugLoadScene() { LoadScene(sceneIndex); }
    void debugLoadScene2() { LoadScene(sceneIndex, worldIndex, levelIndex); }

    void fadeOutScreen();
    void fadeInScreen();
    void setOutScreen();
    void setInScreen();

    static void describe(engine::Type<SceneControl>& type);

private:
    void onWake() override;
    void onStart() override;
    engine::Routine startUp();
    engine::Routine changeScene(int scene);
    engine::Routine leaveScene();
    engine::Routine swapScene(int scene);
    engine::Routine enterScene(int scene);
};

/// Asks the loader for one scene when its event comes.
class SceneLoad : public engine::Component {
public:
    /// With `All` only `TriggerAction` itself runs it.
    enum class Receiver { None, All, WhenEnabled, Trigger, TriggerA, TriggerB, AnimTrigger };

    Receiver modeReceiver = Receiver::All;
    bool disableOnComplete = false;
    bool runOnce = false;
    int sceneIndex = -1, worldIndex = -1, levelIndex = -1;
    SceneControl::ScreenFadeMode fadeMode = SceneControl::ScreenFadeMode::Default;
    SceneControl::LoadingMode loadingMode = SceneControl::LoadingMode::Default;

    void Trigger() { receive(Receiver::Trigger); }
    void TriggerA() { receive(Receiver::TriggerA); }
    void TriggerB() { receive(Receiver::TriggerB); }
    void animTrigger() { receive(Receiver::AnimTrigger); }
    void TriggerAction();
    void run();

    static void describe(engine::Type<SceneLoad>& type);

private:
    void onEnable() override { receive(Receiver::WhenEnabled); }
    void receive(Receiver event);
};

}  // namespace KVAssets
