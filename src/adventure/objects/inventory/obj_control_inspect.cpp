// The inspect panel.
#include "adventure/interface/panels/inv_panel.h"
#include "adventure/interface/panels/verb_panel.h"
#include "adventure/objects/characters/player_pf.h"
#include "adventure/objects/inventory/obj_control.h"
#include "adventure/objects/inventory/obj_data_base.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/button.h"
#include "shell/feedback/gui_sound.h"
#include "shell/game/control_0.h"
#include "shell/game/gui_control.h"
#include "shell/settings/settings_control.h"

using namespace engine;

namespace {

constexpr const char* emptyPage = "Inventory/0_Inventory";

// Item 3 in language 1 is looked for in Inspect/3L1 first and, when that folder gives no pictures,
// in Inspect/3. Language 0 goes straight to the plain folder.
List<SpriteRef> pagesOf(int item, bool translated) {
    if (const int language = static_cast<int>(StringDataBase::language()); translated && language != 0) {
        List<SpriteRef> pages = SpriteRef::loadFolder(fmt::format("Inspect/{}L{}", item, language));
        if (!pages.empty()) return pages;
    }
    return SpriteRef::loadFolder(fmt::format("Inspect/{}", item));
}

void offerPages(bool previous, bool next) {
    Gui_Control::instance->BackInspect_Button->interactable = previous;
    Gui_Control::instance->NextInspect_Button->interactable = next;
}

}  // namespace

void Obj_Control::Inspect_On(bool resetPage) {
    // Saved only on entry. A call while already inspecting would otherwise store Inspect as the
    // mode to return to, and Inspect_Off could not get out of it.
    if (Control_0::gameMode != Mode::Inspect) {
        gameModePreviousInspect = Control_0::gameMode;
        cursorPreviousInspect = Control_0::cursorLocked;
        Control_0::instance->unlockCursorTemp(cursorPreviousInspect);
    }
    Control_0::gameMode = Mode::Inspect;
    if (Player_PF::selectedPlayer) Player_PF::selectedPlayer->resetState();

    // Inspect_Off puts back the saved mode and cursor, because the mode has already been switched
    // above.
    if (!loadInspectPages()) {
        Inspect_Off();
        return;
    }
    if (resetPage) Inspect_Page = 0;
    showInspectPanel();
}

/// False for an item that cannot be inspected.
bool Obj_Control::loadInspectPages() {
    const int item = Obj_Combine_A;
    const int kind = ObjDataBase::row(item).Inspect_Inv_Active;
    // Tested before the kind, since the table marks row 0 as not inspectable. The empty list makes
    // Inspect_Refresh put up the blank page.
    if (item == 0) {
        Inspect_Sprites.clear();
    } else if (kind == InspectKind::Pages) {
        Inspect_Sprites = pagesOf(item, useStringDataBase);
    } else if (kind == InspectKind::Picture) {
        Inspect_Sprites = {SpriteRef::find(fmt::format("Inventory/{}_Obj_Sprite", item))};
    } else {
        return false;
    }
    return true;
}

void Obj_Control::InspectLevel_On(const List<SpriteRef>& inspectSprites) {
    Inspect_Page = 0;
    Inspect_Sprites = inspectSprites;
    showInspectPanel();
}

void Obj_Control::showInspectPanel() {
    Inspect_Refresh(false);
    Gui_Control::instance->Inspect_Panel->setActive(true);
    Inv_Panel::instance->showInventory();
}

void Obj_Control::Inspect_Off() {
    Gui_Control::instance->Inspect_Panel->setActive(false);
    Inv_Panel::instance->hideInventory();
    Verb_Panel::instance->ResetPan();
    offerPages(false, false);
    // Pictures shown by InspectLevel_On outside Inspect mode, and a second call in a row, stop
    // here: no mode was saved for them, so an old one must not be restored.
    if (Control_0::gameMode != Mode::Inspect) return;
    Control_0::gameMode = gameModePreviousInspect;
    Control_0::instance->relockCursorTemp(cursorPreviousInspect);
}

void Obj_Control::Inspect_OnOff() {
    isShown(Gui_Control::instance->Inspect_Panel) ? Inspect_Off() : Inspect_On(true);
}

void Obj_Control::Inspect_Refresh(bool clear) {
    const bool empty = clear || Inspect_Sprites.empty();
    // Putting in one page guarantees an entry, so lastPage is at least 0 and both the clamp and
    // the index below are valid.
    if (empty) Inspect_Sprites = {SpriteRef::load(emptyPage)};

    const int lastPage = Inspect_Sprites.count() - 1;
    // Inspect_PageNext and Inspect_PagePrev step without a check: with three pictures, a step from
    // 2 to 3 comes back to 2.
    Inspect_Page = std::clamp(Inspect_Page, 0, lastPage);
    offerPages(Inspect_Page > 0, Inspect_Page < lastPage);

    Image& picture = *Gui_Control::instance->inspect_Img;
    picture.sprite = Inspect_Sprites[Inspect_Page];
    // An image without a sprite would be a white block.
    picture.setEnabled(static_cast<bool>(picture.sprite));
    if (empty && Control_0::gameMode == Mode::Inspect) Verb_Panel::instance->verbCancelActive();
}

void Obj_Control::Inspect_PageNext() {
    GuiSound::play(UiSound::NextPage);
    ++Inspect_Page;
    Inspect_Refresh(false);
}

void Obj_Control::Inspect_PagePrev() {
    GuiSound::play(UiSound::PreviousPage);
    --Inspect_Page;
    Inspect_Refresh(false);
}

void Obj_Control::handleSwipe() {
    if (!SettingsControl::android || input::touches().size() != 1) return;
    if (Control_0::gameMode != Mode::Inspect || !isShown(Gui_Control::instance->Inspect_Panel)) return;

    const Touch& touch = input::touches().front();
    if (touch.phase == TouchPhase::Stationary || touch.phase == TouchPhase::Canceled) return;
    lp = Vec3(touch.position, 0);
    if (touch.phase == TouchPhase::Began) fp = lp;

    const Vec3 travel = glm::abs(lp - fp);
    // Judged only when the finger lifts. With a dragDistance of 180, a move from (700, 400) to
    // (400, 300) travels 300 sideways and 100 vertically, so it counts as a swipe; it went left,
    // so the next page comes up.
    if (touch.phase != TouchPhase::Ended || travel.x <= dragDistance || travel.x <= travel.y) return;
    lp.x > fp.x ? Inspect_PagePrev() : Inspect_PageNext();
}
