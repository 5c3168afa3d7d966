/*
 * Builds a world from a list of scenes and steers it to one of them, kept as `destination`, an
 * index into that list. The constructor resolves the name, `begin` opens a scene, and `arrived`
 * compares the active scene with the target. Asset roots have to be set first, as the list is
 * itself an asset.
 */
#include "app/game.h"

#include "app/build_info.h"
#include "app/component_types.h"
#include "engine/engine.h"
#include "shell/game/control_0.h"

using namespace engine;

namespace {

constexpr int firstLevel = 1;

List<std::string> scenesOfBuild(const std::string& build) {
    std::optional<std::filesystem::path> file = findAssetFile({"", ".yaml"}, "builds");
    if (!file) throw Error("the game's assets are not in {}", assetFolders().front().string());
    return readAs<List<std::string>>(Data::load(*file).at(build));
}

}  // namespace

Game::Game(Platform& platform, const std::string& scene) {
    setAssetRoots(assetFolders());
    registerAllTypes();

    const bool isKit = scene == "kit";
    List<std::string> scenes = scenesOfBuild(isKit ? "kit" : "game");
    // A path takes over index 1, so the lookup below finds it even when the list lacks it.
    if (scene.ends_with(".yaml")) scenes[firstLevel] = scene;
    if (!scene.empty() && !isKit) destination = scenes.indexOf(scene);
    if (destination < 0) throw Error("there is no scene '{}'; see --help", scene);
    running = std::make_unique<World>(platform, scenes);
}

void Game::begin(bool bare) {
    if (!bare) Control_0::directLevel = destination;
    running->openScene(bare ? destination : 0);
}

bool Game::arrived() const {
    // With a target other than 0, an idle game mode still counts as starting.
    bool starting = destination != 0 && Control_0::instance && Control_0::gameMode == Mode::Idle;
    return activeSceneIndex() == destination && !starting;
}
