#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/scene/component.h"

// The kit's save file. The members' names and order are the file's format.

/// The part of the save that belongs to the game: an example, to be replaced by its own fields.
struct SaveCustomData {
    bool boolExample = true;
    std::string stringExample = "Your Custom String";
    int intExample = 1;
    float floatExample = 3.14f;
    engine::List<int> listExample;

    static void describe(engine::Type<SaveCustomData>& type);
};

namespace KVAssets {

/// World position, world rotation (x, y, z, w) and local scale. What is not saved stays zero.
struct SavedPose {
    std::array<float, 3> position{};
    std::array<float, 4> rotation{};
    std::array<float, 3> scale{};
    bool isActive = true;
};

struct TransformData : SavedPose {
    static void describe(engine::Type<TransformData>& type);
};

struct RigidbodyData : SavedPose {
    float mass = 0, drag = 0, angularDrag = 0;
    bool useGravity = false, isKinematic = false;
    std::array<float, 3> velocity{}, angularVelocity{};

    static void describe(engine::Type<RigidbodyData>& type);
};

/// An array that may be null, of records that may be null.
template <class Record>
using Records = std::optional<engine::List<std::optional<Record>>>;

struct SaveObjData : SavedPose {
    int index = -1;  ///< Its place in its table; -1 when it has none.
    std::string stringLabel = "None";
    bool savePosition = true, saveRotation = true, saveScale = true;
    Records<TransformData> transforms;
    Records<RigidbodyData> rigidbodies;

    static void describe(engine::Type<SaveObjData>& type);
};

using ObjectTable = engine::List<std::optional<SaveObjData>>;

struct SceneData {
    ObjectTable obj;

    static void describe(engine::Type<SceneData>& type);
};

struct SaveData {
    engine::List<int> sceneSavedObjs;  ///< By build index, how many indexed objects each scene has.
    SaveCustomData saveCustomData;
    engine::List<SceneData> scene;
    int currentIndex = 0;
    ObjectTable saveObjData;  ///< Shared by all scenes, for the objects marked `newTypeOnly`.
    std::string saveDateTime;
    int sceneIndex = 0, worldIndex = 0, levelIndex = 0;
    engine::List<bool> sceneFirstTime;  ///< By build index: not yet visited in this run.

    static void describe(engine::Type<SaveData>& type);
};

/// The live save data, as prepared for the build in assets/kit/NAME.yaml.
struct SaveGameSystem {
    static constexpr engine::AssetFormat format{"kit", ".yaml"};

    bool allowWrite = true;
    SaveData currentSaveData;
    engine::List<std::string> scenePaths;

    static void describe(engine::Type<SaveGameSystem>& type);
};

std::string encodeSave(const SaveData& data);
/// Throws when the bytes are damaged, or are not the kit's.
SaveData decodeSave(std::string_view bytes);

}  // namespace KVAssets
