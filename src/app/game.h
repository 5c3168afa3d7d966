#pragma once

#include <memory>
#include <string>

#include "engine/scene/world.h"

/// A world with the game's types, assets and scenes.
class Game {
public:
    /// `scene` is what `--scene` named. Throws when it is unknown.
    Game(engine::Platform& platform, const std::string& scene);

    /// Opens the first scene: the start scene, or with `bare` the named one itself. Throws when it is broken.
    void begin(bool bare = false);
    /// Whether the scene that was named, if any, is running.
    bool arrived() const;

    engine::World& world() { return *running; }

private:
    std::unique_ptr<engine::World> running;
    int destination = 0;  ///< A build index.
};
