#include "engine/scene/files/scene_loader.h"
#include "engine/scene/scene_time.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/machine.h"
#include "engine/scene/world.h"

namespace engine {

ObjectTree SceneLoader::read(int index) const {
    if (index < 0 || index >= static_cast<int>(names.size())) throw Error("there is no build scene {}", index);
    const std::string& name = names[index];
    std::optional<std::filesystem::path> file =
        name.ends_with(".yaml") ? name : findAssetFile({"scenes", ".yaml"}, name);
    if (!file) throw Error("there is no scene '{}'", name);
    return buildScene(Data::load(*file));
}

void SceneLoader::open(int index) {
    ObjectTree objects = read(index);
    activate(index, objects);
}

std::shared_ptr<SceneLoad> SceneLoader::request(int index, bool readNow) {
    abandon();
    auto started = load = std::make_shared<SceneLoad>();
    requested = index;
    if (readNow) readRequested();
    return started;
}

void SceneLoader::readRequested() {
    try {
        ready.emplace(read(requested));
        load->progress = SceneLoad::readyProgress;
    } catch (const std::exception& problem) {
        logError("{}", problem.what());
        abandon();
    }
}

void SceneLoader::abandon() {
    if (load) load->done = load->failed = true;
    load.reset();
    ready.reset();
}

void SceneLoader::advance() {
    if (framesToFreeMemory > 0 && --framesToFreeMemory == 0) returnFreedMemory();
    if (!load) return;
    if (!ready) return readRequested();
    if (!load->allowActivation) return;

    // Taken out first, since a component that wakes may ask for the next scene.
    std::shared_ptr<SceneLoad> finished = std::exchange(load, nullptr);
    ObjectTree objects = std::move(*ready);
    ready.reset();
    activate(requested, objects);
    finished->progress = 1;
    finished->done = true;
}

void SceneLoader::activate(int index, ObjectTree& objects) {
    // Round after round, since an object may make another as it goes.
    constexpr int mostRounds = 10;
    for (int round = 0; round < mostRounds; ++round) {
        for (Object* root : std::vector(rootObjects())) {
            if (!root->persistent()) root->destroyNow();
        }
    }
    // Scene after scene would otherwise keep the most memory that any of them took. Once the new scene has made what
    // it starts with and drawn its first picture, which let go of the last one's, what is left free goes back.
    framesToFreeMemory = framesBeforeFreeingMemory;
    active = index;
    activeSince = world().clock.game;
    objects.enterWorld();
}

ObjectTree inspectScene(int buildIndex) {
    return world().scenes->read(buildIndex);
}

int sceneCount() {
    return static_cast<int>(world().scenes->names.size());
}

int activeSceneIndex() {
    return world().scenes->active;
}

double sceneTime() {
    return world().clock.game - world().scenes->activeSince;
}

std::string sceneName(int buildIndex) {
    return buildIndex >= 0 && buildIndex < sceneCount() ? world().scenes->names[buildIndex] : "";
}

int sceneIndexNamed(const std::string& name) {
    return List<std::string>(world().scenes->names).indexOf(name);
}

std::shared_ptr<SceneLoad> loadSceneAsync(int buildIndex) {
    return world().scenes->request(buildIndex, false);
}

std::shared_ptr<SceneLoad> loadScene(int buildIndex) {
    return world().scenes->request(buildIndex, true);
}

}  // namespace engine
