/*
 * Lists for the engine the members of each saved type and turns a SaveData into bytes and back.
 * The lists are written by hand, so a new member has to be added here as well as in its struct.
 */
#include "kit/save_records.h"

#include "engine/storage/nrbf.h"

using namespace engine;

void SaveCustomData::describe(Type<SaveCustomData>& type) {
    using T = SaveCustomData;
    type.members<&T::boolExample, &T::stringExample, &T::intExample, &T::floatExample, &T::listExample>();
}

namespace KVAssets {

void TransformData::describe(Type<TransformData>& type) {
    using T = TransformData;
    type.members<&T::isActive, &T::position, &T::rotation, &T::scale>();
}

// SavedPose has no description of its own, so its members are named in each record that derives
// from it, here with isActive first and the others last.
void RigidbodyData::describe(Type<RigidbodyData>& type) {
    using T = RigidbodyData;
    type.members<&T::isActive, &T::mass, &T::drag, &T::angularDrag, &T::useGravity, &T::isKinematic, &T::velocity,
                 &T::angularVelocity, &T::position, &T::rotation, &T::scale>();
}

void SaveObjData::describe(Type<SaveObjData>& type) {
    using T = SaveObjData;
    type.members<&T::index, &T::isActive, &T::stringLabel, &T::savePosition, &T::saveRotation, &T::saveScale,
                 &T::position, &T::rotation, &T::scale, &T::transforms, &T::rigidbodies>();
}

void SceneData::describe(Type<SceneData>& type) {
    type.members<&SceneData::obj>();
}

void SaveData::describe(Type<SaveData>& type) {
    using T = SaveData;
    type.members<&T::sceneSavedObjs, &T::saveCustomData, &T::scene, &T::currentIndex, &T::saveObjData, &T::saveDateTime,
                 &T::sceneIndex, &T::worldIndex, &T::levelIndex, &T::sceneFirstTime>();
}

void SaveGameSystem::describe(Type<SaveGameSystem>& type) {
    using T = SaveGameSystem;
    type.members<&T::allowWrite, &T::currentSaveData, &T::scenePaths>();
}

std::string encodeSave(const SaveData& data) {
    // These strings spell saveObjData and listExample by hand; the compiler will not notice if
    // either member is renamed.
    return nrbf::write(data, {"Tenring.Kit", {"KVAssets.SaveData.saveObjData", "SaveCustomData.listExample"}});
}

SaveData decodeSave(std::string_view bytes) {
    // The result is a new object, so a throw leaves the caller's present data untouched.
    return nrbf::read<SaveData>(bytes);
}

}  // namespace KVAssets
