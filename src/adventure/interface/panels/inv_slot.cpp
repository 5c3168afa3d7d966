/*
 * Turns clicks, hovers and drags on an inventory button into selections, verbs and combinations of
 * items. A slot keeps no item of its own: it works out its place in the inventory from the page
 * and looks the item up each time, 0 meaning none. The verbs read the item's row in the data base
 * and either run a scripted action or show a message. A drag uses the static dragging,
 * slotDragging and useLabel, which the slots and the label share; onDropSlot only records the
 * target, and onDragEnd then combines the two items and clears the drag.
 */
#include "adventure/interface/panels/inv_slot.h"

#include "adventure/interface/dialogue/talk_control.h"
#include "adventure/interface/hub.h"
#include "adventure/interface/panels/inv_panel.h"
#include "adventure/interface/panels/label_panel.h"
#include "adventure/interface/panels/verb_panel.h"
#include "adventure/objects/actions/console_lines.h"
#include "adventure/objects/characters/player_pf.h"
#include "adventure/objects/inventory/obj_control.h"
#include "adventure/objects/inventory/obj_data_base.h"
#include "engine/engine.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widgets/button.h"
#include "shell/feedback/console_msg.h"
#include "shell/feedback/gui_sound.h"
#include "shell/game/control_0.h"

using namespace engine;

namespace {

using Row = ObjDataBase::Object_Class;

constexpr float lineTime = 7;
constexpr float sceneShare = 0.7f;  ///< Of the screen's height. An item dragged down into it is meant for the scene.

Obj_Control& objects() {
    return *Obj_Control::instance;
}

bool takesInput() {
    return Control_0::GameMode() && Control_0::gameMode != Mode::Dialogue;
}

void say(const std::string& line, Typing typing = Typing::Off) {
    showLine(line, lineTime, typing);
}

/// Runs a verb whose code asks for a message or a combination, and tells whether it was one.
bool runScripted(int code, const std::string& message, const Value& argument) {
    // The message goes to the object that holds Obj_Control, not to the slot, so a handler has to
    // sit there.
    if (code == VerbCode::Custom) objects().object().send(message, argument, Delivery::Required);
    if (code == VerbCode::Combine) objects().Obj_Combine(Combination::UseItem);
    return code == VerbCode::Custom || code == VerbCode::Combine;
}

}  // namespace

void Inv_Slot::onWake() {
    slots.push_back(this);
    if (!button) button = object().require<Button>();
}

void Inv_Slot::onDestroy() {
    // The list is static and outlives the slots, so a slot takes itself out, along with references
    // that have already gone empty.
    std::erase_if(slots, [this](const Ref<Inv_Slot>& other) { return !other || other == this; });
}

int Inv_Slot::item() const {
    return Obj_Control::inventory.hasIndex(slot) ? Obj_Control::inventory[slot] : 0;
}

void Inv_Slot::Slot_Update() {
    // Pages count from 0 and places from 1. With 8 slots to a page, place 3 on page 2 shows index
    // 3 + 2 * 8 - 1 = 18.
    slot = inicial_slot + Obj_Control::Inventory_Page * objects().inventory_PageSize - 1;
    // The slot whose item is being dragged counts as empty: the item is drawn at the pointer
    // meanwhile, and the slot cannot be clicked or combined with itself.
    const bool filled = Obj_Control::inventory.hasIndex(slot) && slot != slotDragging;
    button->interactable = filled;
    // An empty slot takes the sprite numbered 0.
    button->image().sprite = SpriteRef::find(fmt::format("Inventory/{}_Obj_Sprite", filled ? item() : 0));
    button->image().setEnabled(filled && Inv_Panel::instance->isInvVisible);
}

void Inv_Slot::setBools(bool selectSlot) {
    const Row& row = ObjDataBase::row(item());
    select = true;
    // A verb is offered when its code in the row is above 0. Verb_Panel::SelectInventory reads
    // these flags, so they have to be up to date before the item is selected with its verb panel.
    look = row.Look > 0;
    use = row.Use > 0;
    pickUp = row.Pickup > 0;
    talk = row.Talk > 0;
    okay = row.Okay > 0;
    cancel = row.Cancel > 0;
    if (selectSlot) Set_ObjValues(true);
}

void Inv_Slot::Set_ObjValues(bool verbPanel) {
    objects().selectObj_Inv(object(), item(), verbPanel, true);
}

void Inv_Slot::slotClick(const PointerEvent* event) {
    if (!takesInput() || !button->interactable || dragging || item() == 0) return;

    const Row row = ObjDataBase::row(item());
    // A scripted selection replaces the ordinary one: no message, no inspection and no halt for
    // the player. Its handler gets the item's number, while those of the verbs get the verb's
    // name.
    if (row.Select == VerbCode::Custom || row.Select == VerbCode::Combine) {
        setBools(true);
        runScripted(row.Select, row.Select_Custom, item());
        return;
    }

    say(row.selectMsg_Inv);
    setBools(false);
    if (Player_PF* walker = Player_PF::inPlay()) walker->stop(false);
    // The right button is a shortcut to looking; it passes false, so it does not open the
    // inspection even where Inspect_On_Look is set. An item without a look verb is selected as
    // with the left button.
    if (event && event->button == PointerButton::Right && look) return Look_Verb(false);

    Set_ObjValues(true);
    const bool doubleClick = event && event->clickCount == 2;
    if (doubleClick && event->button == PointerButton::Left && row.UseDoubleClick && use) {
        // Goes through the panel, which passes the verb on to its selected slot, so Set_ObjValues
        // has to run first.
        return Verb_Panel::instance->Use_Verb();
    }
    GuiSound::playClick();
    // With the inspection already open, any click that gets here shows the new item in it.
    // Otherwise it takes a double click, or a single one on an item with InspectOneClick.
    if (isShown(hub().Inspect_Panel) || doubleClick || (event && row.InspectOneClick)) objects().Inspect_On(true);
}

void Inv_Slot::Look_Verb(bool allowInspect) {
    Set_ObjValues(false);
    const Row row = ObjDataBase::row(item());
    if (runScripted(row.Look, row.Look_Custom, "Look")) return;
    say(row.lookMsg_Inv);
    if (allowInspect && row.Inspect_On_Look) objects().Inspect_On(Control_0::gameMode != Mode::Inspect);
}

void Inv_Slot::Use_Verb() {
    Set_ObjValues(false);
    const Row row = ObjDataBase::row(item());
    if (!runScripted(row.Use, row.Use_Custom, "Use")) say(row.useMsg_Inv);
}

void Inv_Slot::Pickup_Verb() {
    Set_ObjValues(false);
    const Row row = ObjDataBase::row(item());
    if (!runScripted(row.Pickup, row.Pickup_Custom, "Pickup")) say(row.pickMsg_Inv);
}

void Inv_Slot::Talk_Verb() {
    Set_ObjValues(false);
    const Row row = ObjDataBase::row(item());
    if (row.Talk == VerbCode::DialogueOpening || row.Talk == VerbCode::Dialogue) {
        // The second argument is true for Dialogue and false for DialogueOpening; both use the
        // row's Dialog_Num.
        Talk_Control::instance->Obj_Talk(row.Dialog_Num, row.Talk == VerbCode::Dialogue, nullptr);
    } else if (!runScripted(row.Talk, row.Talk_Custom, "Talk")) {
        say(row.talkMsg_Inv, Typing::On);
    }
}

void Inv_Slot::Okay_Verb() {
    Set_ObjValues(false);
    const Row row = ObjDataBase::row(item());
    // A scripted okay returns before the item is deselected, so the selection is left to the
    // script. Cancel follows the same rule.
    if (runScripted(row.Okay, row.Okay_Custom, "Okay")) return;
    say(row.okayMsg_Inv);
    objects().deselectObj(false, true);
}

void Inv_Slot::Cancel() {
    // The item may have left the inventory since it was selected; then there is no row to read and
    // only the selection is dropped.
    if (Obj_Control::inventory.hasIndex(slot)) {
        Set_ObjValues(false);
        const Row row = ObjDataBase::row(item());
        if (runScripted(row.Cancel, row.Cancel_Custom, "Cancel")) return;
        say(row.cancelMsg_Inv);
    }
    objects().deselectObj(false, true);
}

void Inv_Slot::onPointerEnter(PointerEvent&) {
    if (takesInput() && button->interactable) start(labelAtFrameEnd());
}

Routine Inv_Slot::labelAtFrameEnd() {
    // What the pointer has just left clears the label first.
    co_await endOfFrame();
    Label_Panel::instance->showLabel(item() != 0 ? ObjDataBase::row(item()).labelMsg_Inv : "");
}

void Inv_Slot::onPointerExit(PointerEvent&) {
    Label_Panel::instance->showLabel("");
}

void Inv_Slot::onDragBegin(PointerEvent& event) {
    if (!takesInput()) return;
    if (!button->interactable || input::touches().size() > 1 || event.button == PointerButton::Right) {
        // Refuses the drag for an empty slot, a second finger or the right button. endDrag also
        // clears whatever an earlier drag left behind.
        event.dragged = nullptr;
        return endDrag();
    }

    dragging = true;
    Set_ObjValues(false);
    // While dragging is true, Label_Panel puts this name in front of that of the object under the
    // pointer.
    useLabel = ObjDataBase::row(item()).labelMsg_Inv;
    Verb_Panel::instance->ResetPan();
    Console_Msg::showMsg();
    objects().Inspect_Refresh(true);
    // The sprite has to be taken before Slot_Update below, which treats the slot as empty and
    // replaces its sprite.
    hub().drag_image->sprite = button->image().sprite;
    hub().Drag_Image->setActive(true);
    hub().Drag_Image->setPosition({event.position, 0});
    slotDragging = slot;
    Slot_Update();
}

void Inv_Slot::onDragMove(PointerEvent& event) {
    hub().Drag_Image->setPosition({event.position, 0});
    const Vec2 screen = platform().screenSize();
    if (dragging && Rect{0, 0, screen.x, sceneShare * screen.y}.contains(event.position)) objects().Inspect_Off();
}

void Inv_Slot::onDropSlot() {
    if (!Control_0::GameMode()) return;
    Label_Panel::instance->showLabel("");
    // Only an item dropped on a filled slot becomes a target. On an empty slot, or back on its
    // own, which is not interactable during the drag, the item is deselected instead.
    if (button->interactable && dragging) {
        Obj_Control::Obj_Combine_B = item();
        Obj_Control::Obj_Combined = object();
        Obj_Control::Obj_Inventory = true;
    } else {
        objects().deselectObj(true, false);
        objects().Inspect_Refresh(true);
    }
}

void Inv_Slot::onDragEnd(PointerEvent& event) {
    // An emptied slot meets no pointer, so it has to notice by itself that its item was put back.
    if (slot == slotDragging && screenRectOf(object()).contains(event.position)) onDropSlot();
    if (isShown(hub().Drag_Image) && Obj_Control::Obj_Combined && Obj_Control::Obj_Inventory) {
        // Needs the target that onDropSlot recorded, so the drop has to be handled before the end
        // of the drag.
        objects().Obj_Combine(Combination::Recipe);
    }
    endDrag();
}

void Inv_Slot::endDrag() {
    dragging = false;
    hub().Drag_Image->setActive(false);
    // No slot shows index -1, so the refresh that follows draws the dragged item in its place
    // again.
    slotDragging = -1;
    objects().Inventario_Refresh();
}

void Inv_Slot::flash() {
    if (flashSlot) flashSlot->flash();
}

void Inv_Slot::stopFlash() {
    if (flashSlot) flashSlot->stopFlash();
}

void Inv_Slot::flashLastSlot() {
    if (slots.empty()) return;
    const int pageSize = std::max(objects().inventory_PageSize, 1);
    // With 8 slots to a page, 19 items leave 3 on the last page and place 3 flashes; 16 leave 0,
    // which means a full page, and place 8 flashes. The page itself is not turned. The lower limit
    // of 1 above prevents a division by zero.
    const int onLastPage = Obj_Control::inventory.count() % pageSize;
    for (const Ref<Inv_Slot>& candidate : slots) {
        if (candidate->inicial_slot == (onLastPage == 0 ? pageSize : onLastPage)) candidate->flash();
    }
}

void Inv_Slot::describe(Type<Inv_Slot>& type) {
    using T = Inv_Slot;
    type.members<&T::dragging, &T::slotDragging, &T::useLabel, &T::slots, &T::inicial_slot, &T::button, &T::flashSlot,
                 &T::slot, &T::select, &T::look, &T::use, &T::pickUp, &T::talk, &T::okay, &T::cancel>();
    type.members<&T::Slot_Update, &T::setBools, &T::Set_ObjValues, &T::onDropSlot, &T::Look_Verb, &T::Use_Verb,
                 &T::Pickup_Verb, &T::Talk_Verb, &T::Okay_Verb, &T::Cancel, &T::flash, &T::stopFlash,
                 &T::flashLastSlot>();
    // Registered through a lambda because a pointer to a method does not carry its default
    // argument.
    type.operation("slotClick", [](T& self) { self.slotClick(); });
}
