#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/files/scene_file.h"
#include "engine/scene/scenes.h"

namespace engine {

/// The list of build scenes, and the change from one to another.
class SceneLoader {
public:
    explicit SceneLoader(std::vector<std::string> names) : names(std::move(names)) {}

    // Both throw when the scene is broken.
    ObjectTree read(int index) const;
    void open(int index);
    std::shared_ptr<SceneLoad> request(int index, bool readNow);
    /// Takes the load that is under way one step further.
    void advance();

    const std::vector<std::string> names;
    int active = -1;
    double activeSince = 0;  ///< Game time.

private:
    void readRequested();
    void activate(int index, ObjectTree& objects);
    void abandon();

    static constexpr int framesBeforeFreeingMemory = 3;

    std::shared_ptr<SceneLoad> load;
    int requested = -1;
    int framesToFreeMemory = 0;
    std::optional<ObjectTree> ready;
};

/// The objects of a build scene, only to be looked at: they never wake. Throws when the scene is broken.
ObjectTree inspectScene(int buildIndex);

}  // namespace engine
