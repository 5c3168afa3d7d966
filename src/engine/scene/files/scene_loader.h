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

    /// Throws when the scene is broken.
    void open(int index);
    std::shared_ptr<SceneLoad> request(int index, bool readNow);
    /// Takes the load that is under way one step further.
    void advance();

    const std::vector<std::string> names;
    int active = -1;

private:
    ObjectTree read(int index) const;
    void readRequested();
    void activate(int index, ObjectTree& objects);
    void abandon();

    std::shared_ptr<SceneLoad> load;
    int requested = -1;
    std::optional<ObjectTree> ready;
};

}  // namespace engine
