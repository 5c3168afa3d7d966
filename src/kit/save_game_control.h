#pragma once

#include "engine/input/key.h"
#include "kit/save_records.h"

namespace engine {
class Text;
}

namespace KVAssets {

class SaveObj;

/// Writes the live save data to a slot's file and reads it back, and moves records between it and the scene.
/// The statics do nothing while there is no controller.
class SaveGameControl : public engine::Component {
public:
    static inline engine::Ref<SaveGameControl> current;
    static inline bool isSaving = false, isLoading = false;

    bool isActive = true;
    engine::AssetRef<SaveGameSystem> saveGameData;  ///< Becomes the controller's own copy when it wakes.
    bool scenePersistence = true;                   ///< A scene that is entered again is as it was left.
    bool editorPersistence = false;                 ///< Keeps the prepared visited flags and free record.
    engine::Key quickSaveKey = engine::Key::F5, quickLoadKey = engine::Key::F9, restartKey = engine::Key::F7;
    std::string saveName;  ///< The product's name when empty.
    std::string saveSlot = "Quick";
    engine::Ref<engine::Text> msgTxt;
    bool printDebug = false;

    std::string savePath;
    std::string lastTimedMsg;

    // An empty slot text means `saveSlot`.
    static void SaveGame(const std::string& slotString = "");
    static void LoadGame(const std::string& slotString = "");
    void saveGame(const std::string& slotString) { SaveGame(slotString); }
    void loadGame(const std::string& slotString) { LoadGame(slotString); }
    void saveGameContext() { SaveGame(); }
    void loadGameContext() { LoadGame(); }

    static bool SaveSceneData();  ///< Gathers the active scene's objects.
    static bool LoadSceneData();  ///< Applies their records to them.
    void saveSceneContext() { SaveSceneData(); }
    void loadSceneContext() { LoadSceneData(); }

    static bool ExistLoadFile(const std::string& slotString);
    bool existLoadFile() const { return ExistLoadFile(saveSlot); }

    static void ResetPersistence();
    void resetPersistence();
    static bool visited(int scene);
    static void markVisited(int scene);
    void restartGame();

    void showQuick(const std::string& msg) { displayMsg(msg, 2); }
    void displayMsg(const std::string& msg, float timed);
    void timedClearMsg();
    void debugCurrentIndex() const;

    /// The game's free record; null while there is no controller.
    static SaveCustomData* Data();
    static void setData(const SaveCustomData& data);

    static void describe(engine::Type<SaveGameControl>& type);

private:
    void onWake() override;
    void onFrame() override;
    void onQuit() override;

    static SaveData* liveData();
    static bool idle() { return current && current->isActive && !isSaving && !isLoading; }
    /// Warns, and returns false, when there is no data or it may not be written.
    bool hasData(bool toWrite) const;
    /// Empty for a slot text or a name that would lead out of the data folder.
    std::string fileOf(const std::string& slot) const;

    engine::Routine save(std::string slot);
    engine::Routine load(std::string slot);
    bool writeSlot(const std::string& slot) const;
    std::optional<SaveData> readSlot(const std::string& slot) const;
    void report(const char* outcome);

    bool runDataScene(bool save);
    void runTable(ObjectTable& table, bool shared, bool save) const;
    void debug(const std::string& line) const;
};

}  // namespace KVAssets
