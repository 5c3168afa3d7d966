/*
 * Holds the player's current selection and the list of carried item numbers, and turns keys and
 * touches into changes of both. A selection goes through select, which fills the shared static
 * fields and may start waitForDeselect; that routine, a key or a page turn ends it through
 * deselectObj. The list is shown in pages: methods set Inventory_Page, then Inventario_Refresh
 * brings it into range and updates the slots. Other classes edit the static list directly, and
 * such an edit does not redraw, so a refresh has to follow it.
 */
#include "adventure/objects/inventory/obj_control.h"

#include "adventure/interface/panels/inv_panel.h"
#include "adventure/interface/panels/inv_slot.h"
#include "adventure/interface/panels/verb_panel.h"
#include "adventure/objects/actions/obj_action.h"
#include "adventure/objects/actions/obj_trigger.h"
#include "adventure/objects/characters/player_pf.h"
#include "adventure/objects/clicking/interaction.h"
#include "adventure/objects/inventory/obj_custom.h"
#include "adventure/objects/inventory/obj_data_base.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/widgets/button.h"
#include "shell/feedback/console_msg.h"
#include "shell/feedback/gui_sound.h"
#include "shell/game/control_0.h"
#include "shell/game/gui_control.h"
#include "shell/settings/inputs.h"
#include "shell/touch/input_android.h"

using namespace engine;

namespace {

constexpr float swipeShareOfWidth = 0.18f;
constexpr float itemKeepingDistance = 3;  ///< Metres that the camera may move before a selected item is put away.

// Tests only the object's own position, in shares of the screen from 0 to 1. The check on z is
// needed because a point behind the camera can also land within the x and y limits.
bool inView(const Object& object) {
    const Vec3 point = mainCamera()->worldToViewport(object.position());
    return point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1 && point.z > 0;
}

bool inventoryKeyPressed() {
    const bool touched = InputAndroid::Inventory;
    // The touch flag is cleared as it is read, so that one tap does not toggle the inventory again
    // on the next frame.
    if (touched) InputAndroid::sendInput(InputAndroid::KeyButton::Inventory, false);
    return touched || input::pressed(Inputs::I) || (input::pressed(Inputs::Tab) && !Control_0::instance->debug);
}

}  // namespace

void Obj_Control::onWake() {
    claimPersistentSingleton(instance, *this);
}

void Obj_Control::onStart() {
    if (Control_0::android && forceAndroidVerbCoin) useVerbCoin = true;
    if (!objCustom) objCustom = object().component<Obj_Custom>();
    if (autoLoadDataBase) ObjDataBase::Init_Obj();
    inventoryReset();
    dragDistance = platform().screenSize().x * swipeShareOfWidth;
}

void Obj_Control::onFrame() {
    if (!Control_0::GameMode()) return;
    if (input::pressed(Key::Alpha3) && input::pressed(Key::Alpha5)) {
        logInfo("Cheat Code!!");
        inventory.clear();
    }
    if (inventoryKeyPressed()) toggleInventory();
    handleCloseKeys();
    handleSwipe();
}

void Obj_Control::handleCloseKeys() {
    const bool pressed = input::pressed(Inputs::mouseRight) || input::pressed(Inputs::Space) ||
                         input::pressed(Inputs::KeypadEnter) || input::pressed(Inputs::Return);
    if (!pressed || Console_Msg::isShowingMsg()) return;

    // Noted before Inspect_Off hides the panel, because the selection is dropped too when the
    // panel was open.
    const bool inspecting = isShown(Gui_Control::instance->Inspect_Panel);
    if (inspecting) Inspect_Off();
    if (inspecting || Obj_Selected) deselectObj(true, false);
}

void Obj_Control::selectObj(Object& obj, int objNum, bool verbPanel, bool autoDeselect) {
    select(obj, objNum, false, verbPanel, autoDeselect);
}

void Obj_Control::selectObj_Inv(Object& obj, int objNum, bool verbPanel, bool autoDeselect) {
    select(obj, objNum, true, verbPanel, autoDeselect);
}

void Obj_Control::select(Object& obj, int objNum, bool inInventory, bool verbPanel, bool autoDeselect) {
    // Ends the wait that belongs to the previous selection; left running, it would go on with the
    // old reach and starting point and could drop the new one.
    stopAllRoutines();
    Obj_Selected = obj;
    Obj_Inventory = inInventory;
    Obj_Combine_A = objNum;
    Obj_Combine_B = 0;
    Obj_Combined = nullptr;
    if (verbPanel) inInventory ? Verb_Panel::instance->SelectInventory(obj) : Verb_Panel::instance->Select(obj);
    if (autoDeselect && allowAutoDeselect) start("waitForDeselect", waitForDeselect(inInventory));
}

void Obj_Control::deselectObj(bool cutMsg, bool closeInspect) {
    stopAllRoutines();
    Obj_Selected = Obj_Combined = nullptr;
    Obj_Combine_A = Obj_Combine_B = 0;
    Verb_Panel::instance->ResetPan();
    if (cutMsg && !noResidual) Console_Msg::showMsg();
    if (closeInspect) Inspect_Off();
    setShown(Gui_Control::instance->Drag_Image, false);
    Inv_Slot::dragging = false;
}

/// Lets go of an item once the player has walked on, and of an object once it is out of reach or out of sight.
Routine Obj_Control::waitForDeselect(bool inInventory) {
    // Where the camera stood at the selection. A carried item is judged by the distance from here:
    // 3 metres still holds it, anything more lets it go.
    const Vec3 startPoint = mainCamera()->object().position();
    const float reach = inInventory ? 0 : Obj_Selected->require<Obj_Game>().reach();
    auto holds = [&] {
        if (!Obj_Selected || Obj_Inventory != inInventory) return false;
        if (inInventory) return glm::distance(mainCamera()->object().position(), startPoint) <= itemKeepingDistance;
        return distanceFromCamera(*Obj_Selected) <= reach && inView(*Obj_Selected);
    };
    while (holds()) co_await nextFrame();
    // While a slot is being dragged the selection has to survive, since deselectObj would hide the
    // drag image and clear the dragging flag.
    if (!Inv_Slot::dragging) deselectObj(false, false);
}

void Obj_Control::setTargetObj(Obj_Game* target) {
    targetObj = target;
}

void Obj_Control::clearTargetObj(bool stopPlayer) {
    if (targetObj) targetObj->object().send("stopAll");
    if (stopPlayer && Player_PF::selectedPlayer) Player_PF::selectedPlayer->stop(false);
}

void Obj_Control::setTargetAction(Obj_Action* action) {
    targetAction = action;
}

void Obj_Control::setTargetTrigger(Obj_Trigger* trigger) {
    targetTrigger = trigger;
}

void Obj_Control::inventoryReset() {
    inventory = useDebugInv ? debugInv : List<int>();
    // Called for its side effect: an item without a row gets a default one.
    for (int item : inventory) ObjDataBase::editRow(item);
    hideInvPanel ? Inv_Panel::instance->hideInventory() : Inv_Panel::instance->showInventory();
    Inventario_Refresh();
}

// With [2, 781, 3], removing 781 and adding 782 and 783 leaves [2, 3, 782, 783]. New items go to
// the end, where invAutoSelect looks first.
void Obj_Control::exchangeItems(const List<int>& removed, const List<int>& added) {
    for (int item : removed) inventory.remove(item);
    for (int item : added) inventory.push_back(item);
}

// Counted from 0: 7 items at 3 to a page give 6 / 3 = 2, and 6 items give 5 / 3 = 1. The limits
// make an empty inventory page 0 and treat a page size of 0 as 1.
int Obj_Control::lastInventoryPage() const {
    return std::max(inventory.count() - 1, 0) / std::max(inventory_PageSize, 1);
}

void Obj_Control::Inventario_Refresh() {
    // Callers may leave the page out of range: turning back from page 0 gives -1, and removed
    // items can leave the last page empty. Both are corrected before the buttons and slots use it.
    Inventory_Page = std::clamp(Inventory_Page, 0, lastInventoryPage());
    if (const Inv_Panel& bar = *Inv_Panel::instance; bar.isInvVisible) {
        bar.nextButton->object().setActive(Inventory_Page < lastInventoryPage());
        bar.backButton->object().setActive(Inventory_Page > 0);
    }
    for (const Ref<Inv_Slot>& slot : inv_Slot) slot->Slot_Update();
}

void Obj_Control::InvLastPage() {
    Inventory_Page = lastInventoryPage();
    hideInvPanel ? Inv_Panel::instance->quickShowInv() : Inventario_Refresh();
}

void Obj_Control::turnInventoryPage(int step, bool deselect) {
    if (!Control_0::GameMode()) return;
    GuiSound::play(UiSound::Page);
    if (deselect) {
        deselectObj(true, false);
        // The call above leaves the inspect panel as it is, so its picture is replaced by the
        // empty page here.
        Inspect_Refresh(true);
    }
    Inventory_Page += step;
    Inventario_Refresh();
}

void Obj_Control::invAutoSelect(int obj) {
    if (!inventory.contains(obj)) return;
    // Searches from the last page back, because new items are appended. The shared page number is
    // itself the counter, so that Slot_Update works with the page being searched.
    for (InvLastPage(); Inventory_Page >= 0; --Inventory_Page) {
        bool found = false;
        for (const Ref<Inv_Slot>& slot : inv_Slot) {
            slot->Slot_Update();
            if (!inventory.hasIndex(slot->slot) || inventory[slot->slot] != obj) continue;
            slot->setBools(true);
            Inspect_On(true);
            slot->slotClick();
            found = true;
        }
        if (found) return;
    }
    // Reached when no slot showed the item. The loop has left the page at -1, so a valid one is
    // set again.
    InvLastPage();
}

void Obj_Control::openInventory() {
    // Clearing the selection first makes Obj_Combine_A 0, for which Inspect_On shows the empty
    // page: the opened inventory.
    deselectObj(true, false);
    Inspect_On(true);
}

void Obj_Control::closeInventory() {
    Inspect_Off();
    if (!Inv_Slot::dragging) deselectObj(true, false);
}

void Obj_Control::toggleInventory() {
    // The lock only prevents opening: an inventory that is already open can still be closed,
    // unless the game is paused. When neither branch applies, no click is played.
    if (Control_0::GameMode(Allows::FreePlay) && !Inv_Panel::instance->locked) {
        openInventory();
    } else if (Control_0::gameMode == Mode::Inspect && !Control_0::gamePaused) {
        closeInventory();
    } else {
        return;
    }
    GuiSound::playClick();
}

void Obj_Control::describe(Type<Obj_Control>& type) {
    using T = Obj_Control;
    type.members<&T::autoLoadDataBase, &T::useStringDataBase, &T::allowAutoDeselect, &T::hideInvPanel,
                 &T::quickShowTime, &T::inventory_PageSize, &T::forceAndroidVerbCoin, &T::useVerbCoin,
                 &T::closeVerbCoin, &T::useObjCustom, &T::objCustom, &T::useDebugInv, &T::debugInv>();
    type.members<&T::instance, &T::inventory, &T::inv_Slot, &T::Inventory_Page, &T::Obj_Combine_A, &T::Obj_Combine_B,
                 &T::Obj_Selected, &T::Obj_Combined, &T::Obj_Inventory, &T::noResidual, &T::Inspect_Page,
                 &T::Inspect_Sprites, &T::gameModePreviousInspect, &T::cursorPreviousInspect, &T::fp, &T::lp,
                 &T::dragDistance, &T::targetAction, &T::targetTrigger, &T::targetObj>();
    type.members<&T::selectObj, &T::selectObj_Inv, &T::deselectObj, &T::clearTargetObj, &T::inventoryReset,
                 &T::Inventario_Refresh, &T::InvLastPage, &T::Inventory_PageNext, &T::Inventory_PagePrev,
                 &T::invAutoSelect, &T::openInventory, &T::closeInventory, &T::toggleInventory, &T::Obj_Combine>();
    type.members<&T::Inspect_On, &T::Inspect_Off, &T::Inspect_OnOff, &T::Inspect_Refresh, &T::Inspect_PageNext,
                 &T::Inspect_PagePrev, &T::InspectLevel_On>();
    type.members<&T::setTargetObj, &T::setTargetAction, &T::clearTargetAction, &T::setTargetTrigger,
                 &T::clearTargetTrigger, &T::waitForDeselect>();
}
