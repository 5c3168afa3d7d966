#pragma once

#include "engine/scene/component.h"

class BlockPuzzle;
class CameraPosition;
class JigSawPuzzle;
class NPC_PF;
class Obj_Action;
class Obj_Game;
class Obj_Trigger;
class Player_FPS;
class SkyLight;
class SlidePuzzle;
struct SaveData;
struct SceneData;

/// Makes its object a part of the save. Records find their object by `saveIndex` and their component by its place in
/// a list, so a save fits only the scene that wrote it.
class Obj_Save : public engine::Component {
public:
    bool autoGetComponents = false;      ///< Fills the lists when it is enabled.
    bool allowInitGetComponents = true;  ///< The lists may be filled automatically at all.
    int saveIndex = -1;                  ///< Its entry in the scene's table; not saved when negative.
    bool saveObject = true;
    bool savePosition = false;
    bool saveRotation = false;
    bool testBool = false;  ///< A free flag that travels with the save.

    engine::List<engine::Ref<Obj_Game>> objGame;
    engine::List<engine::Ref<Obj_Action>> objAction;
    engine::List<engine::Ref<Obj_Trigger>> objTrigger;
    engine::List<engine::Ref<CameraPosition>> camPos;
    engine::List<engine::Ref<NPC_PF>> npc_PFSav;
    engine::List<engine::Ref<Player_FPS>> player_FPSSav;
    engine::List<engine::Ref<SkyLight>> skyLightSav;
    engine::List<engine::Ref<JigSawPuzzle>> jigSawPuzzleSav;
    engine::List<engine::Ref<BlockPuzzle>> blockPuzzleSav;
    engine::List<engine::Ref<SlidePuzzle>> slidePuzzleSav;

    /// Replaces each list with the object's own components of that kind.
    void getComponents();
    /// Throws when a record holds a value that its component cannot take, such as a slot that a list of the scene
    /// lacks. Works on a scene that has only been read, as a load does before it touches the running game.
    void checkRecords(const SaveData& data) const;

    // Every saved object there is, inactive ones too. One that the table does not know is left as it is.
    static void gatherAll(SceneData& table);
    static void applyAll(const SceneData& table);

    static void describe(engine::Type<Obj_Save>& type);

private:
    void onEnable() override;

    void findComponents();
    SaveData gather();
    void apply(const SaveData& data);
};

/// A scene builder's tool: fills the lists of its scene's saved objects, lists its screens, and numbers the objects.
class InitSavIndex : public engine::Component {
public:
    bool runIndex = false;
    bool runAutoGetComponent = false;
    bool GetNavLevelArray = false;
    bool autoUpdateControl = false;  ///< Also writes the count into the save controller.
    int total = 0;

    static void describe(engine::Type<InitSavIndex>& type);

private:
    void onEnable() override;

    bool inMyScene(const engine::Component& component) const;
    void listScreens();
    void numberObjects();
    void updateControl();
};
