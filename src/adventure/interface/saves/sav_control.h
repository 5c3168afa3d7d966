#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "shell/vocabulary.h"

struct SaveSlot;

/// Saves the game into a slot and loads it back. A slot is named "Quick", or by its number.
class Sav_Control : public engine::Component {
public:
    static inline engine::Ref<Sav_Control> instance;
    static inline bool gameSaving = false;
    static inline bool gameLoading = false;  ///< Until the screen has faded in again.
    static inline int scenesTotal = 0;
    static inline int saveTotal = 0;  ///< `InitSavIndex` counts with it.

    bool isActive = true;
    bool saveOnQuit = false;
    std::string saveName;         ///< Begins every file name; the product's name when empty.
    engine::List<int> objsTotal;  ///< How many saved objects each build scene has.

    std::string savePath;
    std::string quickSlot = "Quick";
    std::string saveSlot = "Quick";  ///< What the next save or load uses. It rests on the quick slot.
    std::string screenShotSlot;
    std::string lastSaveSlot;
    engine::List<std::shared_ptr<SaveSlot>> saveSlots;  ///< The first is the game so far, with every scene's table.
    int gameModePreviousSave = Mode::Play;
    bool allowSaveGame = true;  ///< Scripted sequences clear it while they run.

    /// When it returns, either the file is on disk and `gameSaving` is set, or the save was refused or has failed.
    void saveGame(bool showMsg);
    void quickSave(bool showMsg);
    /// When it returns, either `gameLoading` is set or the game goes on untouched.
    void loadGame();
    void quickLoad();
    /// Loads from the main menu, where there is no game to clear away.
    void loadDataFromDiskCall();
    bool existLoadFile() const;

    /// Reads and checks the file of `saveSlot`; tells the player when it is there but cannot be loaded.
    bool checkLoadFile();
    std::string slotFile(const std::string& slot) const;
    std::string thumbnailFile(const std::string& slot) const;

    static void describe(engine::Type<Sav_Control>& type);

private:
    void onWake() override;
    void onStart() override;
    void onFrame() override;

    bool maySave() const;
    engine::Routine saveDataToDisk(bool showMsg);
    bool writeSlot();
    engine::Routine captureScreenshot();

    std::shared_ptr<SaveSlot> readSlot();
    engine::Routine loadDataFromDisk(std::shared_ptr<SaveSlot> slot);
    engine::Routine finishLoading(bool restored);
};
