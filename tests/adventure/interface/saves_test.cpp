/*
 * Saves and loads real files through the game's own keys and menus, then compares the restored
 * game with what was set up. The fixture's helpers wait for the flags of `Sav_Control`, because
 * saving and loading go on over several frames. Other tests damage files, make writes fail at a
 * chosen step or remove thumbnails, and expect the running game and the other slots to stay as
 * they were. Slots are named by text: numbers for the slot screen and "Quick" for the quick save.
 */
#include <filesystem>
#include <random>

#include "adventure/interface/saves/obj_save.h"
#include "adventure/interface/saves/save_load_gui.h"
#include "adventure/interface/saves/save_slot.h"
#include "adventure/interface/screens_fixture.h"
#include "engine/core/error.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "kit/save_records.h"
#include "shell/game/control_0.h"
#include "shooting/weapons/firearm/weapon.h"

using namespace engine;

namespace {

class Saves : public FourScreens {
protected:
    Sav_Control& saves() { return *Sav_Control::instance; }
    // A file that cannot be read makes `value()` throw, so a test stops here instead of comparing
    // nothing.
    std::string bytesOf(const std::string& slot) { return readFile(saves().slotFile(slot)).value(); }
    void write(const std::string& slot, const std::string& bytes) {
        ASSERT_TRUE(writeFileSafely(saves().slotFile(slot), bytes));
    }
    void quickSave() { play("key F5\nuntil Sav_Control.gameSaving == false\nframes 2"); }
    void saveInto(int slot) {
        play(fmt::format("key Escape\nclick \"Save Slots\"\nclick \"Slot {}\"\nexpect Saving:active == true", slot));
        play("until Sav_Control.gameSaving == false\nframes 2");
    }
    // Waits for the load to begin before waiting for its end. Testing for the end alone could
    // succeed at once, before anything was loaded.
    void finishLoad() { play("until Sav_Control.gameLoading == true 5\nuntil Sav_Control.gameLoading == false"); }
    void goToMainMenu() {
        play("call SettingsControl.instance.setLanguage 0\nset Gui_Control.instance.showFirstTime false\nkey F7");
        play("include parts/wait_for_menu.play");
    }
    Text& caption(int slot) { return *SaveLoadGUI::instance->slots[slot]->object().componentBelow<Text>(); }
    /// The record of the gallery's player, whose slots are none and the pistol.
    static Player_FPSSav& playerIn(SaveSlot& slot) {
        // Index 2 is the gallery's entry within the current scene's data. `value()` throws if that
        // entry has no player records.
        return slot.sceneData[slot.sceneIndex].saveDataArray[2]->player_FPSSav.value()[0];
    }
};

}  // namespace

// The crate is used, moved and hidden, and the chest's counter is set by hand, so that values of
// several kinds have to survive. The save goes into slot 4 and Continue has to find it, yet
// `saveSlot` must be Quick afterwards, so that a later save does not overwrite slot 4.
TEST_F(Saves, ANewProcessContinuesTheGameAsItWas) {
    carry({2, 121});
    play(R"(
send Crate Use_Verb_Custom
set Crate:position [3,0.4,1]
set Walker:position [-1,0,2]
set Obj_Control.instance.objCustom.objCustomSave.ammoB 4
set Chest:Obj_Action.runTimes 1
frames 10
set Crate:active false)");
    Weapon::weaponsAmmoSave.ammoTotal[2] = 17;
    saveInto(4);

    launchYard();
    goToMainMenu();
    play("click Column/Continue");
    finishLoad();
    EXPECT_EQ(consoleLine(), "Game Loaded");
    EXPECT_EQ(Weapon::weaponsAmmoSave.ammoTotal[2], 17);
    play(R"(
expect Control_0.gameMode == 1
expect Control_0.cursorLocked == false
expect Nav_Control.currentLevel == Yard
expect Obj_Control.inventory == [2,121]
expect Obj_Control.instance.objCustom.objCustomSave.ammoB == 4
expect Walker:position.z near 2
expect Crate:active == false
expect Crate:position.x near 3
expect Crate:Obj_Action.runTimes == 2
expect Chest:Obj_Action.runTimes == 1
expect Cam_Control.currentCameraPosition.object == "Yard View"
expect Sav_Control.instance.saveSlot == Quick)");
}

TEST_F(Saves, AFirstPersonScreenComesBackWithItsViewItsWeaponAndALockedCursor) {
    walkTo("Right", "Gallery");
    play("seconds 1\nset Player:position.x 4\nseconds 0.5");
    Weapon::weaponsAmmoSave.ammoTotal[1] = 40;
    Player_FPS::selectedPlayer->changeWeapon(1, true);
    play("call Control_0.instance.lockCursor\nseconds 2\nkey Mouse0\nseconds 1");
    const int loaded = Weapon::currentWeapon->ammo;
    // One shot was fired, so the saved magazine is neither full nor at a value that a fresh weapon
    // would have.
    ASSERT_EQ(loaded, Weapon::currentWeapon->magazine - 1);
    quickSave();
    // A second shot and the move to -3 make the running game differ from the save, so a load that
    // did nothing would fail the checks.
    play("key Mouse0\nseconds 1");
    play("set Player:position.x -3\nkey Escape\nclick \"Pause Menu/Panel/Quick/Load\"");
    finishLoad();
    EXPECT_EQ(Weapon::currentWeapon->ammo, loaded);
    play(R"(
expect Nav_Control.currentLevel == Gallery
expect Player:position.x near 4
expect Player:rotation.y > 27
expect Player:rotation.y < 33
expect Cam_Control.currentCameraPosition.object == Player/Head
expect Control_0.cursorLocked == true
expect "Pause Menu:active" == false)");
}

TEST_F(Saves, AWriteThatFailsAtAnyStepKeepsTheOldFileAndTheGame) {
    saveInto(1);
    const std::string old = bytesOf("1");
    // Leaves Quick as the last slot, which each failed save to slot 1 must not change.
    quickSave();
    // The new item and language make the game differ from the file in slot 1, so its old bytes can
    // only be there if nothing was written over them. The language also decides the message
    // expected below.
    carry({2});
    play("call SettingsControl.instance.setLanguage 1");

    for (WriteStep step : {WriteStep::Create, WriteStep::Write, WriteStep::Flush, WriteStep::Rename}) {
        failWritesAt(step);
        saves().saveSlot = "1";
        saves().saveGame(true);
        // Writes work again before the frames are played, so only what `saveGame` writes during
        // the call can fail.
        failWritesAt(std::nullopt);
        frames(3);
        EXPECT_EQ(bytesOf("1"), old);
        EXPECT_EQ(preferences().getText("lastSaveSlot"), "Quick");
        EXPECT_EQ(saves().saveSlot, "Quick");
        EXPECT_EQ(Control_0::gameMode, Mode::Play);
        EXPECT_EQ(consoleLine(), "Não foi possível salvar o jogo.");
    }
}

TEST_F(Saves, APictureThatCannotBeWrittenTakesNoOtherFileWithIt) {
    ASSERT_TRUE(writeFileSafely(saves().thumbnailFile("Quick"), "another game's picture"));
    saves().quickSave(false);
    // Set after `quickSave` has returned: the save file is written by then, and the picture, which
    // follows in the next frames, is what fails. The old picture has to stay and the new save must
    // still decode.
    failWritesAt(WriteStep::Create);
    frames(3);
    failWritesAt(std::nullopt);
    EXPECT_EQ(readFile(saves().thumbnailFile("Quick")), "another game's picture");
    EXPECT_NO_THROW(SaveSlot::decode(bytesOf("Quick")));
}

TEST_F(Saves, AFileThatCannotBeLoadedLeavesTheRunningGameUntouched) {
    quickSave();
    const std::string good = bytesOf("Quick");
    // Decodes the good save, alters one thing and encodes it again, so the file is well formed and
    // just that value is wrong.
    auto changed = [&](void (*change)(SaveSlot&)) {
        SaveSlot slot = SaveSlot::decode(good);
        change(slot);
        return slot.encode();
    };
    // The first three cannot be decoded as a save at all. The others decode but do not fit the
    // game, such as scene 99 or an `initialWeapon` of 2 for a player whose slots are 0 and 1. The
    // last one is a save in the kit's own format.
    const std::string files[] = {
        "",
        "not a save",
        good.substr(0, good.size() / 2),
        changed([](SaveSlot& slot) { slot.sceneIndex = 99; }),
        changed([](SaveSlot& slot) { slot.sceneIndex = 0; }),
        changed([](SaveSlot& slot) { slot.levelIndex = 4; }),
        changed([](SaveSlot& slot) { slot.worldIndex = -1; }),
        changed([](SaveSlot& slot) { slot.sceneData[1].saveDataArray.resize(1); }),
        changed([](SaveSlot& slot) { slot.weaponsAmmoSave.reset(); }),
        changed([](SaveSlot& slot) { playerIn(slot).wepIndex = 16; }),
        changed([](SaveSlot& slot) { playerIn(slot).wepIndex = -1; }),
        changed([](SaveSlot& slot) { playerIn(slot).initialWeapon = 2; }),
        KVAssets::encodeSave({}),
    };
    // Nor does the kit take the game's file.
    EXPECT_THROW(KVAssets::decodeSave(good), Error);
    // Changed after the save was made, so a load that took over part of a file before refusing it
    // would show in the inventory.
    carry({121});
    for (const std::string& file : files) {
        write("Quick", file);
        // Backspace clears the message of the round before, so that the line read below belongs to
        // this load.
        play("key Backspace\nkey F9\nframes 2");
        EXPECT_EQ(consoleLine(), "This saved game cannot be loaded.");
        play("expect Sav_Control.gameLoading == false\nexpect Control_0.gameMode == 1\nexpect Yard:active == true");
        EXPECT_EQ(Obj_Control::inventory, List<int>{121});
    }

    // A refused load from the pause menu leaves that menu open. From the main menu, Continue has
    // to stay there and show the refusal.
    play("key Escape\nclick \"Pause Menu/Panel/Quick/Load\"\nexpect \"Pause Menu:active\" == true\nkey Escape");
    goToMainMenu();
    play("click Column/Continue\nseconds 1\nexpect \"Main Menu:active\" == true\nexpect Refusal:active == true");
}

TEST_F(Saves, ARealSaveCutShortOrDamagedIsReadOrRefusedButNeverCrashes) {
    carry({2, 3, 121});
    quickSave();
    const std::string good = bytesOf("Quick");
    // Every shorter length is tried, from 0 to one byte less than the whole, and each has to be
    // refused with `Error`.
    for (std::size_t length = 0; length < good.size(); ++length) {
        ASSERT_THROW(SaveSlot::decode(good.substr(0, length)), Error) << length;
    }

    // The fixed seed gives the same damage in every run, so a failure can be repeated.
    std::mt19937 random(8);
    int refused = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string damaged = good;
        // Round 0 changes one byte and round 3 four, then the count begins again at one.
        for (int change = 0; change <= round % 4; ++change)
            damaged[random() % good.size()] = static_cast<char>(random());
        // Damage that still decodes is accepted. An exception of another type is not caught here
        // and fails the test.
        try {
            SaveSlot::decode(damaged);
        } catch (const Error&) {
            ++refused;
        }
    }
    // Without a single refusal the loop would have proved nothing about damaged files.
    EXPECT_GT(refused, 0);
}

// Record types are stored in the file by name, so renaming one of these would change the format.
TEST_F(Saves, TheFileNamesEveryKindOfRecord) {
    quickSave();
    for (const char* name : {"SaveSlot", "ObjGame[]", "ObjAction[]", "ObjTrigger[]", "CamPos[]", "NPC_PFSav[]",
                             "Player_FPSSav[]", "SkyLightSave[]", "JigSawPuzzleSav[]", "BlockPuzzleSav[]",
                             "SlidePuzzleSav[]", "Obj_Game+RightVerbs", "Obj_Action+Receiver", "_version"}) {
        EXPECT_NE(bytesOf("Quick").find(name), std::string::npos) << name;
    }
}

TEST_F(Saves, OneDamagedSlotDoesNotDisturbTheOthers) {
    saveInto(2);
    // Slot 0 is now unreadable, slot 1 is empty, slot 2 is good, and slot 3 is a copy of it whose
    // picture cannot be decoded.
    write("0", "damaged");
    write("3", bytesOf("2"));
    ASSERT_TRUE(writeFileSafely(saves().thumbnailFile("3"), "no picture"));

    play("key Escape\nclick \"Slots/Load Slots\"");
    const std::string date = SaveSlot::decode(bytesOf("2")).slotDateTimeTxt;
    EXPECT_EQ(caption(0).text, "- DAMAGED -");
    EXPECT_EQ(caption(1).text, " - EMPTY - ");
    EXPECT_EQ(caption(2).text, date);
    EXPECT_EQ(SaveLoadGUI::instance->slots[2]->sprite->texture->size(), platform().screenSize());
    // The save itself is good, so the slot shows its date, centred because there is no picture
    // beside it.
    EXPECT_EQ(caption(3).text, date);
    EXPECT_EQ(caption(3).align, TextAlign::Centre);

    // Clicks on the damaged and the empty slot must do nothing, which the open window shows. Slot
    // 3 loads in spite of its picture.
    play("click \"Slot 0\"\nclick \"Slot 1\"\nexpect \"Slot Screen/Window:active\" == true\nclick \"Slot 3\"");
    finishLoad();
    // The load began from the pause menu and has to end the pause as well.
    EXPECT_FALSE(Control_0::gamePaused);

    goToMainMenu();
    play("click \"Column/Load Slots\"\nclick \"Slot 2\"");
    finishLoad();
    play("expect Nav_Control.currentLevel == Yard\nexpect \"Main Menu:active\" == false");
}

// The slot screen is opened twice, with the picture and without it. Closing it in between makes
// the second opening read the slots afresh, after the thumbnail has been deleted.
TEST_F(Saves, ASlotThatLosesItsThumbnailKeepsTheColourOfItsImage) {
    saveInto(2);
    const SaveLoadGUI& screen = *SaveLoadGUI::instance;
    play("key Escape\nclick \"Slots/Load Slots\"");
    EXPECT_EQ(screen.slots[2]->color, screen.colors[SaveLoadGUI::UsedImage]);

    play("click \"Close Slots\"");
    std::filesystem::remove(saves().thumbnailFile("2"));
    play("click \"Slots/Load Slots\"");
    EXPECT_EQ(caption(2).text, SaveSlot::decode(bytesOf("2")).slotDateTimeTxt);
    EXPECT_EQ(caption(2).align, TextAlign::Centre);
    EXPECT_EQ(caption(2).color, screen.colors[SaveLoadGUI::UsedText]);
    EXPECT_EQ(screen.slots[2]->color, screen.colors[SaveLoadGUI::UsedImage]);
    EXPECT_EQ(screen.slots[1]->color, screen.colors[SaveLoadGUI::FreeImage]);
}

TEST_F(Saves, NothingLeavesTheNextAutosaveOnANumberedSlot) {
    saveInto(1);
    // Saving is forbidden while the slot screen is already open, so the click itself has to be
    // refused: slot 5 stays empty and must not become the current slot. Once the screen is closed,
    // its button is disabled.
    play(R"(
key Escape
click "Save Slots"
set Sav_Control.instance.allowSaveGame false
click "Slot 5"
expect Sav_Control.instance.saveSlot == Quick
expect "Slot 5/Date:Text.text" has EMPTY
key Escape
expect "Save Slots:Button.interactable" == false
key Escape)");

    goToMainMenu();
    // The main menu points to slot 1, the last one saved. Starting a new game has to go back to
    // Quick, or its first autosave would replace slot 1.
    play("expect Sav_Control.instance.saveSlot == 1\nclick Column/Play\nuntil Control_0.gameMode == 1");
    EXPECT_EQ(saves().saveSlot, "Quick");
}

TEST_F(Saves, ASaveDuringASaveOrInTheMainMenuIsRefused) {
    saves().quickSave(false);
    // The first save is still in progress here. The second must not leave the game stuck in the
    // saving state.
    saves().quickSave(false);
    frames(3);
    EXPECT_EQ(Control_0::gameMode, Mode::Play);

    const std::string good = bytesOf("Quick");
    goToMainMenu();
    // With `saveOnQuit` set, quitting would normally save, but in the main menu there is no game
    // to store and the file must stay byte for byte the same.
    play("set Sav_Control.instance.saveOnQuit true\nclick Column/Quit");
    EXPECT_EQ(bytesOf("Quick"), good);
}

TEST_F(Saves, TheStoredSlotNameCannotSteerAPath) {
    // The preference is read at launch, so it is set before the yard is started again. A text that
    // is no slot name has to be dropped there.
    preferences().setText("lastSaveSlot", "/../../elsewhere");
    launchYard();
    EXPECT_EQ(saves().lastSaveSlot, "");
}

TEST_F(Saves, TheSetUpToolNumbersTheSceneAndTellsTheController) {
    load(R"(
- {name: New, components: [Obj_Action, Obj_Save]}
- {name: Unsaved, components: [Obj_Save: {saveObject: false}]}
- {name: Tool, components: [InitSavIndex: {runIndex: true, runAutoGetComponent: true, autoUpdateControl: true}]})");
    // The yard's own objects already hold 0 to 2, so the new one gets 3 and the scene's total
    // becomes 4. The object that is not saved keeps -1 and is not counted.
    EXPECT_EQ(get<Obj_Save>("New").saveIndex, 3);
    EXPECT_EQ(get<Obj_Save>("New").objAction.count(), 1);
    EXPECT_EQ(get<Obj_Save>("Unsaved").saveIndex, -1);
    EXPECT_EQ(saves().objsTotal[1], 4);
}
