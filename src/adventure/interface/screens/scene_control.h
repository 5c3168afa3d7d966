#pragma once

#include "engine/scene/component.h"

/// What a request says about the loading panel.
namespace LoadingPanel {
inline constexpr int Default = -1;
inline constexpr int Hide = 0;
inline constexpr int Show = 1;
}  // namespace LoadingPanel

/// Takes the game from one build scene to another, and tells the new one where to begin.
class Scene_Control : public engine::Component {
public:
    static inline engine::Ref<Scene_Control> instance;
    static inline bool isLoading = false;

    bool showLoading = false;
    int goToScene = 0;        ///< For requests that name scene 0.
    int changeGameMode = -1;  ///< Set at the end of a switch when above 0.

    bool currentShowLoading = false;
    int worldIndex = 0, levelIndex = 0, enterPointIndex = 0;  ///< From 0, in the new scene's lists.

    void navScene(int sceneIndex, int forceShowLoading, int world, int level, int enterPoint);
    void navScene(const std::string& sceneIndex);
    void triggerScript(const std::string& sceneIndex) { navScene(sceneIndex.empty() ? "0" : sceneIndex); }
    void prepare(int forceShowLoading, int world, int level, int enterPoint);
    /// The switch that `prepare` has set up. A `modeAfter` above 0 is the game mode that follows it.
    void switchScene(int scene, int modeAfter);

    static void describe(engine::Type<Scene_Control>& type);

private:
    void onWake() override;
    engine::Routine runScript(int scene, int modeAfter);
};

/// A scene object's request for another scene.
class Nav_Scene : public engine::Component {
public:
    bool runOnControl = false;  ///< The loader's settings hold; otherwise `changeGameMode` and `showLoading` do.
    bool showLoading = false;
    bool receiveTrigger = false;
    bool runOnEnable = false;
    int goToScene = 0;
    int worldIndex = 0, levelIndex = 0, enterPointIndex = 0;
    int changeGameMode = -1;
    int forceShowLoading = LoadingPanel::Default;

    void navScene(int sceneIndex);  ///< 0 for `goToScene`.
    void navScene(const std::string& sceneIndex);
    void triggerScript(const std::string& sceneIndex) { navScene(sceneIndex.empty() ? "0" : sceneIndex); }
    void Trigger_Verb();

    static void describe(engine::Type<Nav_Scene>& type);

private:
    void onEnable() override;
};

/// Developer keys: Delete with a digit held loads that scene.
class Nav_Debug : public engine::Component {
public:
    bool debugMode = true;
    bool showLoading = false;
    int customIndex = 0;  ///< The scene of the digit 9.
    int changeGameMode = 1;

    void navScene(int sceneIndex);

    static void describe(engine::Type<Nav_Debug>& type);

private:
    void onFrame() override;
    engine::Routine runScript(int scene);
};
