/*
 * Runs the panel on which the player picks a numbered slot to save into or load from. Opening it
 * sets currentMode, which decides what a click on a slot does, and draws each slot from its save
 * file and thumbnail. A click puts the slot's number into Sav_Control::saveSlot and then calls the
 * save or load there. Sav_Control reports back through tell, which also shows a notice while the
 * game is idle.
 */
#include "adventure/interface/saves/save_load_gui.h"

#include "adventure/interface/saves/sav_control.h"
#include "adventure/interface/saves/save_slot.h"
#include "engine/engine.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/feedback/console_msg.h"
#include "shell/feedback/gui_sound.h"
#include "shell/game/control_0.h"
#include "shell/game/gui_control.h"
#include "shell/language/string_data_base.h"

using namespace engine;

namespace {

constexpr int saveTitle = 14;
constexpr int loadTitle = 15;
constexpr int freeSlotText = 16;
constexpr Bilingual damagedSlotText{"- DAMAGED -", "- DANIFICADO -"};
constexpr float noticeTime = 4;

/// False in the main menu.
bool hasGameToSave() {
    // A paused game counts even when its mode is Idle.
    return Control_0::gameMode != Mode::Idle || Control_0::gamePaused;
}

// Reads the whole slot for its date, so a file that is broken anywhere the reader notices counts
// as damaged, not just one with a bad date.
std::optional<std::string> dateIn(const std::string& file) {
    try {
        return SaveSlot::read(file).slotDateTimeTxt;
    } catch (const std::exception& problem) {
        logWarning("{} is damaged: {}", file, problem.what());
        return std::nullopt;
    }
}

std::optional<Picture> pictureIn(const std::string& file) {
    try {
        // A missing file gives no picture and no warning, since a slot may lack its thumbnail; a
        // picture that cannot be decoded is logged.
        if (std::optional<std::string> bytes = readFile(file)) return Picture::decodePng(*bytes, file);
    } catch (const std::exception& problem) {
        logWarning("{}", problem.what());
    }
    return std::nullopt;
}

Text& captionOf(const Image& slot) {
    // Each slot image needs a Text below it, and an inactive one is found too.
    return *Ref(slot.object().componentBelow<Text>(Search::All));
}

}  // namespace

void SaveLoadGUI::onWake() {
    if (!claimSingleton(instance, *this)) return;
    saveLoadPanel->setActive(false);
    // Taken before any thumbnail is shown. The list runs parallel to slots and is read by the same
    // index, so slots must not grow afterwards.
    for (const Ref<Image>& slot : slots) blankFaces.push_back(slot->sprite);
}

bool SaveLoadGUI::isOpen() {
    return instance && isShown(instance->saveLoadPanel);
}

void SaveLoadGUI::clickOpenSaveLoad(int mode) {
    // Asking to save where there is no game opens the panel without its slots.
    currentMode = mode == Save && !hasGameToSave() ? NoSlots : mode;
    // The files are read when the slots appear. Switching between saving and loading while they
    // show changes the title and keeps the faces.
    if (isShown(slotsPanel)) {
        GuiSound::play(UiSound::Page);
    } else {
        GuiSound::playEffect();
        slotsPanel->setActive(true);
        updateSlots();
    }

    if (currentMode == NoSlots) {
        currentModeTxt->text.clear();
        slotsPanel->setActive(false);
    } else {
        currentModeTxt->text = StringDataBase::getString(currentMode == Save ? saveTitle : loadTitle);
    }
    saveLoadPanel->setActive(true);
}

void SaveLoadGUI::clickBack() {
    GuiSound::playEffect();
    close();
    slotsPanel->setActive(false);
}

void SaveLoadGUI::close() {
    saveLoadPanel->setActive(false);
    // Each is a picture of the whole screen, read again whenever the slots show.
    for (int slot = 0; slot < slots.count(); ++slot) slots[slot]->sprite = blankFaces[slot];
}

void SaveLoadGUI::updateSlots() {
    for (int slot = 0; slot < slots.count(); ++slot) updateSlot(slot);
}

void SaveLoadGUI::updateSlot(int slot) {
    Image& face = *slots[slot];
    Text& caption = captionOf(face);
    face.sprite = blankFaces[slot];
    caption.align = TextAlign::Centre;
    caption.color = colors[FreeText];

    const std::string file = Sav_Control::instance->slotFile(std::to_string(slot));
    // No date has two causes, told apart below by whether the file exists: a slot without a file
    // is shown as free, one with an unreadable file as damaged.
    const std::optional<std::string> date = fileExists(file) ? dateIn(file) : std::nullopt;
    if (!date) {
        face.color = colors[FreeImage];
        caption.text = fileExists(file) ? damagedSlotText.text() : StringDataBase::getString(freeSlotText);
        return;
    }
    // Without a thumbnail the image keeps the colour it had.
    caption.text = *date;
    caption.color = colors[UsedText];

    const std::string thumbnail = Sav_Control::instance->thumbnailFile(std::to_string(slot));
    if (SpriteRef picture = LoadSpritePNG(thumbnail)) {
        face.sprite = picture;
        face.color = colors[UsedImage];
        caption.align = TextAlign::Bottom;
    } else if (fileExists(thumbnail)) {
        logInfo("Não Achou Img");
    }
}

void SaveLoadGUI::clickSlot(int slot) {
    GuiSound::playClick();
    if (!slots.hasIndex(slot)) return;
    if (currentMode == Load) loadFrom(slot);
    // Asked again at the click, because the mode was chosen when the panel was opened. With
    // NoSlots neither branch runs.
    if (currentMode == Save && hasGameToSave()) saveInto(slot);
}

void SaveLoadGUI::loadFrom(int slot) {
    Sav_Control& saves = *Sav_Control::instance;
    if (!fileExists(saves.slotFile(std::to_string(slot)))) return GuiSound::playHover();
    saves.saveSlot = std::to_string(slot);
    // Checked before the panel closes, so a slot that is refused leaves the player in the menu
    // with the game untouched.
    if (!saves.checkLoadFile()) return;

    Gui_Control::instance->Loading_Panel->setActive(true);
    returnToGame();
    saves.loadGame();
}

void SaveLoadGUI::saveInto(int slot) {
    Sav_Control& saves = *Sav_Control::instance;
    // A save in progress still needs saveSlot, so the name must not be changed under it.
    if (Sav_Control::gameSaving) return;
    saves.saveSlot = std::to_string(slot);
    returnToGame();
    saves.saveGame(true);
    // The flag is set only once the file has been written, so a refused or failed save keeps the
    // old caption.
    if (Sav_Control::gameSaving) captionOf(*slots[slot]).text = saves.saveSlots[0]->slotDateTimeTxt;
}

void SaveLoadGUI::returnToGame() {
    close();
    if (Control_0::gamePaused) Control_0::instance->pauseGame(true);
}

void SaveLoadGUI::showNotice(const std::string& line) {
    if (!noticeTxt) return;
    noticeTxt->text = line;
    // Without this the earlier notice would hide the new one too soon: a line shown three seconds
    // after another would vanish after one second instead of four.
    stop("holdNotice");
    start("holdNotice", holdNotice());
}

void SaveLoadGUI::tell(const std::string& line) {
    Console_Msg::showMsg(line);
    // Menus lie over the console.
    if (instance && Control_0::gameMode == Mode::Idle) instance->showNotice(line);
}

Routine SaveLoadGUI::holdNotice() {
    noticeTxt->object().setActive(true);
    // Counted in real time, so that the notice also ends while the game's time scale is changed.
    co_await realSeconds(noticeTime);
    noticeTxt->object().setActive(false);
}

// Gives null for a missing file as well as for an unreadable picture, so callers have to test the
// result; LoadPNG passes the null on.
SpriteRef SaveLoadGUI::LoadSpritePNG(const std::string& filePath) {
    std::optional<Picture> picture = pictureIn(filePath);
    return picture ? Sprite::fromPicture(std::move(*picture), 1) : nullptr;
}

TextureRef SaveLoadGUI::LoadPNG(const std::string& filePath) {
    SpriteRef sprite = LoadSpritePNG(filePath);
    return sprite ? sprite->texture : nullptr;
}

void SaveLoadGUI::describe(Type<SaveLoadGUI>& type) {
    using T = SaveLoadGUI;
    type.members<&T::instance, &T::saveLoadPanel, &T::slotsPanel, &T::savingPanel, &T::colors, &T::slots,
                 &T::currentModeTxt, &T::noticeTxt, &T::currentMode, &T::clickOpenSaveLoad, &T::clickSlot,
                 &T::clickBack, &T::updateSlots, &T::LoadSpritePNG, &T::LoadPNG>();
}
