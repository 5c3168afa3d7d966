/*
 * Keeps one controller alive across scenes, whose own copy of the save data is the live state of
 * the game. Saving first gathers the records of the scene's objects into that copy and then writes
 * it to a slot's file. Loading reads and checks a file, puts it in place of the live data, and
 * then loads the saved scene or, without a scene loader, applies the records to the active one. If
 * that fails the former data comes back. Both run as routines over several frames, and two static
 * flags keep new requests out meanwhile.
 */
#include "kit/save_game_control.h"

#include "engine/engine.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/ui/text.h"
#include "kit/save_obj.h"
#include "kit/scene_control.h"

using namespace engine;

namespace KVAssets {
namespace {

void noteForAuthor(const std::string& line) {
    if (platform().info.authoring) logInfo("{}", line);
}

void warnAuthor(const std::string& line) {
    if (platform().info.authoring) logWarning("{}", line);
}

/// Whether a file's tables are those of this build.
bool fits(const SaveData& read, const SaveData& prepared) {
    auto sameLength = [](const SceneData& a, const SceneData& b) { return a.obj.size() == b.obj.size(); };
    // Records find their objects by index, so tables of another length could give a record to the
    // wrong object: a file with 12 records for a scene that now has 13 is refused. The last line
    // makes sure that the flags and the scene index can be used with these scenes.
    return std::equal(read.scene.begin(), read.scene.end(), prepared.scene.begin(), prepared.scene.end(), sameLength) &&
           read.saveObjData.size() == prepared.saveObjData.size() && read.sceneSavedObjs == prepared.sceneSavedObjs &&
           read.sceneFirstTime.size() == read.scene.size() && read.scene.hasIndex(read.sceneIndex);
}

}  // namespace

void SaveGameControl::onWake() {
    // A scene that brings its own controller is entered again while the first still lives; the
    // newcomer goes and the live data stays.
    if (current) return object().destroyNow();
    object().makePersistent();
    current = this;
    savePath = platform().info.dataFolder.string() + "/";
    if (saveName.empty()) saveName = platform().info.productName;
    if (!saveGameData) return;

    // The loaded asset is shared, and stays as it was prepared.
    saveGameData = {std::make_shared<SaveGameSystem>(*saveGameData), saveGameData.name()};
    // `liveData` goes through `current`, so this works only after both it and the copy are set.
    SaveData& live = *liveData();
    // The length has to be set here, as `resetPersistence` keeps the length it finds. Five scenes
    // get five flags, false for visited, which the reset below turns to true unless
    // `editorPersistence` keeps them.
    if (live.sceneFirstTime.empty()) live.sceneFirstTime.assign(live.scene.size(), false);
    if (editorPersistence) return;
    resetPersistence();
    live.saveCustomData = {};
}

void SaveGameControl::onQuit() {
    if (platform().info.authoring && !editorPersistence) setData({});
}

void SaveGameControl::onFrame() {
    // A key pressed while something is saved or loaded is dropped, not kept for later.
    if (!idle() || (SceneControl::current && SceneControl::current->isLoading)) return;
    if (input::pressed(quickSaveKey)) SaveGame();
    if (input::pressed(quickLoadKey)) LoadGame();
    if (input::pressed(restartKey)) restartGame();
}

// Null without a controller or without data. Code that has passed `hasData` on the current
// controller may use the result unchecked.
SaveData* SaveGameControl::liveData() {
    return current && current->saveGameData ? &current->saveGameData->currentSaveData : nullptr;
}

SaveCustomData* SaveGameControl::Data() {
    return liveData() ? &liveData()->saveCustomData : nullptr;
}

void SaveGameControl::setData(const SaveCustomData& data) {
    if (Data()) *Data() = data;
}

bool SaveGameControl::hasData(bool toWrite) const {
    // Write protection stops saving only; a protected asset can still be loaded into.
    if (saveGameData && (!toWrite || saveGameData->allowWrite)) return true;
    warnAuthor(saveGameData ? "Aborted: SaveGame Data is Write Protected!"
                            : "Aborted: There is no SaveGameData reference to save!");
    return false;
}

std::string SaveGameControl::fileOf(const std::string& slot) const {
    // With the name "Game" and the slot "Quick" the file is "GameSaveQuick.sav" in the data
    // folder.
    const std::string name = saveName + "Save" + slot + ".sav";
    // Taken as unsigned, since the bytes of letters outside ASCII could otherwise be negative and
    // count as control characters.
    auto unsafe = [](unsigned char c) { return c == '/' || c == '\\' || c == ':' || c < ' '; };
    return std::any_of(name.begin(), name.end(), unsafe) ? "" : savePath + name;
}

bool SaveGameControl::ExistLoadFile(const std::string& slotString) {
    return current && fileExists(current->fileOf(slotString));
}

void SaveGameControl::SaveGame(const std::string& slotString) {
    if (!idle() || !current->hasData(true)) return;
    current->debug("Saving Game...");
    current->start(current->save(slotString.empty() ? current->saveSlot : slotString));
}

// The slot is taken by value, because the routine outlives the call and the caller's text may be
// gone when it resumes.
Routine SaveGameControl::save(std::string slot) {
    isSaving = true;
    co_await nextFrame();
    // Must come before the writing, which encodes the live data as it then is. The shared records
    // are gathered even if the scene has no table of its own.
    SaveSceneData();
    co_await nextFrame();
    co_await nextFrame();
    const bool written = writeSlot(slot);
    co_await nextFrame();
    co_await nextFrame();
    isSaving = false;
    report(written ? "Game Saved!" : "The game could not be saved!");
}

// Errors end here as a warning and false. One that got out would skip the end of `save`, leave
// `isSaving` set and so block every later save and load.
bool SaveGameControl::writeSlot(const std::string& slot) const {
    try {
        if (fileOf(slot).empty()) throw Error("'{}' cannot be the name of a slot", slot);
        WriteResult result = writeFileSafely(fileOf(slot), encodeSave(*liveData()));
        if (!result) throw Error("{}", result.problem);
        return true;
    } catch (const Error& problem) {
        logWarning("{}", problem.what());
        return false;
    }
}

void SaveGameControl::LoadGame(const std::string& slotString) {
    // Asks for data but not for the right to write it, unlike `SaveGame`.
    if (!idle() || !current->hasData(false)) return;
    const std::string slot = slotString.empty() ? current->saveSlot : slotString;
    if (!ExistLoadFile(slot)) return warnAuthor("Load Aborted: SaveGame file doesn't exist!");
    current->debug("Loading Game...");
    current->start(current->load(slot));
}

Routine SaveGameControl::load(std::string slot) {
    isLoading = true;
    co_await nextFrame();
    // Read and checked in full before the live data is touched, so a bad file changes nothing.
    std::optional<SaveData> other = readSlot(slot);
    co_await nextFrame();

    // After the swap `other` is what was live, to go back to if the scene does not come.
    bool loaded = other.has_value();
    if (loaded) std::swap(*other, *liveData());
    if (loaded && SceneControl::current) {
        const SaveData& saved = *liveData();
        loaded = SceneControl::LoadScene(saved.sceneIndex, saved.worldIndex, saved.levelIndex,
                                         SceneControl::ScreenFadeMode::Default, SceneControl::LoadingMode::ShowLoading);
        while (loaded && SceneControl::current->isLoading) co_await nextFrame();
        // That `LoadScene` accepted the request is not yet the outcome; `failed` is read once the
        // loading has ended.
        loaded = loaded && !SceneControl::current->failed;
    } else if (loaded) {
        // No scene is changed here: the active scene's objects take the records, whatever scene
        // index was saved.
        loaded = LoadSceneData();
        co_await nextFrame();
    }
    // If the file could not be read, `other` is empty and the live data was never replaced.
    if (other && !loaded) *liveData() = *other;
    co_await nextFrame();
    isLoading = false;
    report(loaded ? "Game Loaded!" : "The game could not be loaded!");
}

std::optional<SaveData> SaveGameControl::readSlot(const std::string& slot) const {
    try {
        SaveData read = decodeSave(readFile(fileOf(slot)).value_or(""));
        // Thrown inside the same try, so a file of other scenes ends like an unreadable one, with
        // a warning and no data.
        if (!fits(read, *liveData())) throw Error("it was saved by another set of scenes");
        return read;
    } catch (const Error& problem) {
        logWarning("{} cannot be loaded: {}", fileOf(slot), problem.what());
        return std::nullopt;
    }
}

void SaveGameControl::report(const char* outcome) {
    noteForAuthor(outcome);
    showQuick(outcome);
}

bool SaveGameControl::SaveSceneData() {
    return current && current->isActive && current->runDataScene(true);
}

bool SaveGameControl::LoadSceneData() {
    return current && current->isActive && current->runDataScene(false);
}

bool SaveGameControl::runDataScene(bool save) {
    if (!hasData(save)) return false;
    SaveData& live = *liveData();
    const int scene = activeSceneIndex();

    // Shared records do not belong to one scene, so they are handled before the check that may
    // turn the active scene away.
    runTable(live.saveObjData, true, save);
    if (!live.sceneSavedObjs.hasIndex(scene) || !live.scene.hasIndex(scene)) {
        warnAuthor("Aborted: Current Scene is not Indexed on SaveGameSystem.");
        return false;
    }

    const SceneControl* loader = SceneControl::current.get();
    // Without a loader the world and level become -1, which a move between levels reads as "leave
    // as it is".
    live.sceneIndex = loader ? loader->sceneIndex : scene;
    live.worldIndex = loader ? loader->worldIndex : -1;
    live.levelIndex = loader ? loader->levelIndex : -1;
    live.saveDateTime = formatDateTime(platform().localTime());

    runTable(live.scene[scene].obj, false, save);
    debug(save ? "SaveScene - Finished" : "LoadScene - Finished");
    return true;
}

void SaveGameControl::runTable(ObjectTable& table, bool shared, bool save) const {
    const char* prefix = shared ? "NEW " : "";
    for (SaveObj* saved : findAll<SaveObj>(Search::All)) {
        // An object belongs to exactly one of the two tables, and the run for the other passes it
        // by.
        if (saved->newTypeOnly != shared) continue;
        const std::string& name = saved->object().name;
        const int index = saved->data.index;

        if (!saved->saveThis || saved->object().sceneIndex() != activeSceneIndex()) {
            debug(name + " is not saved, or is an object of another scene");
        } else if (index < 0) {
            // A negative index means the object was never given a place. That is mentioned for
            // shared objects only.
            if (shared) noteForAuthor("NEW Skiped: " + name + " (Obj is not indexed!)");
        } else if (!table.hasIndex(index) || (save && !table.hasIndex(saved->index))) {
            // The object is skipped with or without `printDebug`; that only decides whether the
            // author hears of it.
            if (!printDebug) continue;
            warnAuthor(fmt::format("{}Index {} not found for {}! Please, Update scene indexing on SaveGame Window.",
                                   prefix, index, name));
        } else if (save) {
            // Updated first, so that the record holds the object's present state. The place is
            // then read from the record again and not from `index`, which was taken before the
            // update.
            saved->updateData();
            table[saved->data.index] = saved->data;
            debug(fmt::format("{}Saved: {} = {}", prefix, name, saved->index));
        } else if (table[index]) {
            // An empty entry means nothing was saved for this object, which then stays as the
            // scene has it. The record is copied in before `restoreData`, which is given no record
            // of its own.
            saved->data = *table[index];
            guarded(*saved, "restoreData", [&] { saved->restoreData(); });
            debug(fmt::format("{}Loaded: {} = {}", prefix, name, saved->index));
        }
    }
}

void SaveGameControl::ResetPersistence() {
    if (current) current->resetPersistence();
}

void SaveGameControl::resetPersistence() {
    // True stands for not visited yet. The number of flags stays as it is.
    if (SaveData* live = liveData()) live->sceneFirstTime.assign(live->sceneFirstTime.size(), true);
}

bool SaveGameControl::visited(int scene) {
    // With the flags {false, true} scene 0 counts as visited and scene 1 does not; nor does scene
    // 2, which has no flag.
    return liveData() && liveData()->sceneFirstTime.hasIndex(scene) && !liveData()->sceneFirstTime[scene];
}

void SaveGameControl::markVisited(int scene) {
    if (liveData() && liveData()->sceneFirstTime.hasIndex(scene)) liveData()->sceneFirstTime[scene] = false;
}

void SaveGameControl::restartGame() {
    // Resets the visited flags only; the records and the free record stay in the live data.
    resetPersistence();
    SceneControl::LoadScene(0);
}

void SaveGameControl::displayMsg(const std::string& msg, float timed) {
    if (!msgTxt) return;
    msgTxt->text = msg;
    if (!msg.empty()) msgTxt->object().setActive(true);
    // A text without a time stays until another replaces it. It leaves a running timer alone,
    // which `timedClearMsg` allows for.
    if (!msg.empty() && timed <= 0) return;

    // Ends the timer of the message before, so that the new one gets its full time. An empty text
    // comes here too and starts no timer.
    cancelCalls("timedClearMsg");
    lastTimedMsg = msg;
    if (!msg.empty()) callLater("timedClearMsg", timed);
}

void SaveGameControl::timedClearMsg() {
    // Clears only the message the timer was set for. If "Game Saved!" is shown for 2 seconds and
    // another text without a time replaces it after 1, the timer finds a different text and leaves
    // it.
    if (!msgTxt || msgTxt->text != lastTimedMsg) return;
    msgTxt->text.clear();
    lastTimedMsg.clear();
}

void SaveGameControl::debugCurrentIndex() const {
    logInfo("index = {}", activeSceneIndex());
}

void SaveGameControl::debug(const std::string& line) const {
    // Needs both the switch here and an authoring platform, which `noteForAuthor` checks.
    if (printDebug) noteForAuthor(line);
}

void SaveGameControl::describe(Type<SaveGameControl>& type) {
    using T = SaveGameControl;
    type.members<&T::current, &T::isSaving, &T::isLoading, &T::isActive, &T::saveGameData, &T::scenePersistence,
                 &T::editorPersistence, &T::quickSaveKey, &T::quickLoadKey, &T::restartKey, &T::saveName, &T::savePath,
                 &T::saveSlot, &T::msgTxt, &T::lastTimedMsg, &T::printDebug>();
    type.members<&T::SaveGame, &T::saveGame, &T::saveGameContext, &T::LoadGame, &T::loadGame, &T::loadGameContext,
                 &T::SaveSceneData, &T::saveSceneContext, &T::LoadSceneData, &T::loadSceneContext, &T::ExistLoadFile,
                 &T::existLoadFile, &T::ResetPersistence, &T::resetPersistence, &T::restartGame, &T::showQuick,
                 &T::displayMsg, &T::timedClearMsg, &T::debugCurrentIndex>();
}

}  // namespace KVAssets
