#pragma once

#include <array>
#include <memory>
#include <optional>

#include "adventure/interface/saves/small_records.h"
#include "adventure/interface/screens/nav_control.h"
#include "adventure/objects/actions/obj_action.h"
#include "adventure/objects/actions/obj_trigger.h"
#include "adventure/objects/characters/npc_pf.h"
#include "adventure/objects/clicking/obj_game.h"
#include "adventure/objects/inventory/obj_custom.h"
#include "shell/cameras/camera_position.h"
#include "shooting/weapons/firearm/weapons_ammo_save.h"
#include "shooting/weapons/player/player_fps.h"

// The records of a slot file. Their names, and the names and order of their described fields, are the file's format.

/// One record for each component in the matching list of an `Obj_Save`; empty when that list is.
template <class Record>
using Records = std::optional<engine::List<Record>>;

/// One saved object.
struct SaveData {
    int saveIndex = 0;  ///< Always 0: the place in the table is the index.
    bool wasActive = false;
    bool testBool = false;
    engine::List<int> testIntArray;  ///< The numbers of its clickable objects. Never read back.
    std::array<float, 3> position{};
    std::array<float, 4> rotation{};
    Records<ObjGame> objGame;
    Records<ObjAction> objAction;
    Records<ObjTrigger> objTrigger;
    Records<CamPos> camPos;
    Records<NPC_PFSav> npc_PFSav;
    Records<Player_FPSSav> player_FPSSav;
    Records<SkyLightSave> skyLightSave;
    Records<JigSawPuzzleSav> jigSawPuzzleSav;
    Records<BlockPuzzleSav> blockPuzzleSav;
    Records<SlidePuzzleSav> slidePuzzleSav;

    static void describe(engine::Type<SaveData>& type);
};

/// The saved objects of one build scene.
struct SceneData {
    engine::List<std::optional<SaveData>> saveDataArray;  ///< By save index; empty until the object has been saved.

    static void describe(engine::Type<SceneData>& type);
};

/// A whole saved game.
struct SaveSlot : NavState {
    engine::List<SceneData> sceneData;  ///< By build index.
    std::string slotDateTimeTxt;
    engine::List<int> inventorySaved;
    int sceneIndex = 0;
    std::optional<ObjCustomSave> objCustomSave;
    std::optional<WeaponsAmmoSave> weaponsAmmoSave;

    std::string encode() const;
    /// Both throw an error that says why when it is no saved game.
    static SaveSlot decode(std::string_view bytes);
    static SaveSlot read(const std::string& file);

    /// Throws an error that says why when its scene, as this build has it, cannot take it.
    void checkFit(const engine::List<int>& objectCounts) const;

    static void describe(engine::Type<SaveSlot>& type);
};
