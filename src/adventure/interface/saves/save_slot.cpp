/*
 * Turns a saved game into bytes and back, and rejects one that does not suit its scene. `read`
 * loads a file and hands it to `decode`, which checks only what the bytes themselves can show.
 * `checkFit` is a separate step that compares the decoded slot with its scene. All three report a
 * refusal by throwing, and the `describe` functions list the fields that go through the nrbf
 * calls.
 */
#include "adventure/interface/saves/save_slot.h"

#include "adventure/interface/saves/obj_save.h"
#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/scene/files/scene_loader.h"
#include "engine/storage/files.h"
#include "engine/storage/nrbf.h"

using namespace engine;

namespace {

constexpr std::size_t largestFile = 16u << 20;  ///< Bytes; a real one has a few thousand.

template <class T>
std::vector<T*> allIn(const ObjectTree& scene) {
    std::vector<T*> found;
    for (const Object* root : scene.roots) {
        for (T* component : root->componentsBelow<T>(Search::All)) found.push_back(component);
    }
    return found;
}

// Only the first `Nav_Control` found counts. The world index is ignored when the scene lists no
// worlds, just as `Nav_Control::loadValues` ignores it then.
void checkScreen(const NavState& place, const ObjectTree& scene) {
    std::vector<Nav_Control*> controllers = allIn<Nav_Control>(scene);
    if (controllers.empty()) throw Error("its scene has no screens");
    const Nav_Control& screens = *controllers.front();
    if (!screens.levels.hasIndex(place.levelIndex)) throw Error("there is no screen {}", place.levelIndex);
    if (!screens.worlds.empty() && !screens.worlds.hasIndex(place.worldIndex)) {
        throw Error("there is no world {}", place.worldIndex);
    }
}

}  // namespace

std::string SaveSlot::encode() const {
    return nrbf::write(*this, {.library = "Tenring", .lists = {"SaveSlot.inventorySaved"}});
}

SaveSlot SaveSlot::decode(std::string_view bytes) {
    SaveSlot slot = nrbf::read<SaveSlot>(bytes);
    // Must come before the count checks, which look inside the optional ammunition record.
    if (!slot.objCustomSave || !slot.weaponsAmmoSave) throw Error("it lacks the item state or the ammunition");
    if (slot.weaponsAmmoSave->ammoTotal.count() != WeaponsAmmoSave::slotCount ||
        slot.weaponsAmmoSave->ammoLast.count() != WeaponsAmmoSave::slotCount) {
        throw Error("its ammunition is for another number of weapons");
    }
    return slot;
}

SaveSlot SaveSlot::read(const std::string& file) {
    std::optional<std::string> bytes = readFile(file, largestFile);
    if (!bytes) throw Error("it cannot be read");
    return decode(*bytes);
}

void SaveSlot::checkFit(const List<int>& objectCounts) const {
    // Comes first because `sceneIndex` is used below to inspect the scene and to pick the table.
    if (!sceneData.hasIndex(sceneIndex)) throw Error("it has no table for scene {}", sceneIndex);
    const ObjectTree scene = inspectScene(sceneIndex);
    checkScreen(*this, scene);

    // The expected size is the larger of the known count and the highest save index plus one. With
    // a count of 5 and a highest index of 7 it is 8, and a table of any other length is refused.
    int objects = objectCounts.hasIndex(sceneIndex) ? objectCounts[sceneIndex] : 0;
    for (const Obj_Save* saved : allIn<Obj_Save>(scene)) {
        if (saved->saveObject) objects = std::max(objects, saved->saveIndex + 1);
    }
    const List<std::optional<SaveData>>& table = sceneData[sceneIndex].saveDataArray;
    if (table.count() != objects) throw Error("it holds {} objects where the scene has {}", table.count(), objects);

    for (const Obj_Save* saved : allIn<Obj_Save>(scene)) {
        // Entries are empty for objects that were never saved, so there are no records to compare
        // for them.
        if (saved->saveObject && table.hasIndex(saved->saveIndex) && table[saved->saveIndex]) {
            saved->checkRecords(*table[saved->saveIndex]);
        }
    }
}

void SaveSlot::describe(Type<SaveSlot>& type) {
    using T = SaveSlot;
    // The order here is the order in the file, so it matters. The fields inherited from `NavState`
    // stand in the middle, after `sceneIndex`, and not first as the inheritance might suggest.
    type.members<&T::sceneData, &T::slotDateTimeTxt, &T::inventorySaved, &T::sceneIndex, &T::worldIndex, &T::levelIndex,
                 &T::wepIndex, &T::enterPosition, &T::enterRotation, &T::cameraFpsAttachCam, &T::fpsLockMove,
                 &T::objCustomSave, &T::weaponsAmmoSave>();
}

void SceneData::describe(Type<SceneData>& type) {
    type.members<&SceneData::saveDataArray>();
}

void SaveData::describe(Type<SaveData>& type) {
    using T = SaveData;
    type.members<&T::saveIndex, &T::wasActive, &T::testBool, &T::testIntArray, &T::position, &T::rotation, &T::objGame,
                 &T::objAction, &T::objTrigger, &T::camPos, &T::npc_PFSav, &T::player_FPSSav, &T::skyLightSave,
                 &T::jigSawPuzzleSav, &T::blockPuzzleSav, &T::slidePuzzleSav>();
}

void SkyLightSave::describe(Type<SkyLightSave>& type) {
    type.members<&SkyLightSave::modeA>();
}

void JigSawPuzzleSav::describe(Type<JigSawPuzzleSav>& type) {
    type.members<&JigSawPuzzleSav::puzzleSolved>();
}

void BlockPuzzleSav::describe(Type<BlockPuzzleSav>& type) {
    type.members<&BlockPuzzleSav::puzzleSolved>();
}

void SlidePuzzleSav::describe(Type<SlidePuzzleSav>& type) {
    type.members<&SlidePuzzleSav::puzzleSolved>();
}
