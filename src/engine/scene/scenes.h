#pragma once

#include <memory>
#include <string>

namespace engine {

/// A scene on its way in. A broken one gives an error line, and the scene that was running goes on.
struct SceneLoad {
    static constexpr float readyProgress = 0.9f;

    bool allowActivation = true;  ///< While false, the load stops at `readyProgress`.
    float progress = 0;
    bool done = false;  ///< Also when it failed.
    bool failed = false;
};

int sceneCount();
int activeSceneIndex();  ///< -1 before the first.
std::string sceneName(int buildIndex);
int sceneIndexNamed(const std::string& name);  ///< -1 when there is none.

/// Reads the scene in one frame and activates it in a later one. It replaces a load that is under way, which fails.
std::shared_ptr<SceneLoad> loadSceneAsync(int buildIndex);
/// Reads the scene at once; it is activated after the next round of routines.
std::shared_ptr<SceneLoad> loadScene(int buildIndex);

}  // namespace engine
