#pragma once

#include "support/scene_test.h"

/// The whole start scene, playing an empty level.
class ShellTest : public SceneTest {
protected:
    void SetUp() override { launchRoom(); }
    void launchRoom(const std::string& options = "") {
        launch("--scene " + (testsFolder() / "scenes/plain_room.yaml").string() + " " + options);
        seconds(0.5);
    }
};
