/*
 * Shows the coin of verb buttons for the selected scene object or inventory item, and passes the
 * chosen verb to it. A selection sets the inventory flag, clears the old buttons with ResetPan,
 * offers the verbs that the target allows and then places the coin. The inventory flag decides
 * both where the coin appears and whether obj_game or inv_slot receives the verb. While the coin
 * is visible, onFrame keeps its size and position in order.
 */
#include "adventure/interface/panels/verb_panel.h"

#include "adventure/interface/panels/busy_cover.h"
#include "adventure/interface/panels/inv_slot.h"
#include "adventure/objects/clicking/obj_game.h"
#include "adventure/objects/inventory/obj_control.h"
#include "engine/engine.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets/button.h"
#include "shell/feedback/console_msg.h"
#include "shell/singleton.h"
#include "shell/touch/gestures.h"

using namespace engine;

namespace {

constexpr std::array<float, 5> buttonSizes = {12, 18, 24, 36, 48};
constexpr float farLeft = -9999;  ///< From there the clamp brings the coin to the edge.
const Vec3 defaultItemPosition{-186, 88, 0};

}  // namespace

void Verb_Panel::onWake() {
    if (!claimSingleton(instance, *this)) return;
    // A position of exactly zero counts as not set.
    if (coinVerbInvPos == Vec3(0)) coinVerbInvPos = defaultItemPosition;
}

void Verb_Panel::onFrame() {
    updateBusyCover(coverVerbCoin, coveredGui, isVerbsVisible);
    if (!isVerbsVisible) {
        // Cleared only in a frame that finds the coin hidden. Selecting another item hides and
        // shows it within one call, so a floating coin stays where the player dragged it.
        tempFloating = false;
        return;
    }
    fitButtons();
    if (clampInsideParent) keepInsideParent(object(), *object().parent());
}

void Verb_Panel::fitButtons() {
    // The panel and its cover take the size of the button area, so that the clamp to the parent
    // and the cover match what is drawn. Repeated each frame, since the area can change with the
    // buttons on offer.
    const Vec2 size = rectOf(*coinVerbsImg).size();
    object().require<UiRect>().size = size;
    if (UiRect* cover = coverVerbCoin ? coverVerbCoin->component<UiRect>() : nullptr) cover->size = size;
}

void Verb_Panel::Select(Ref<Object> objeto) {
    inventory = false;
    ResetPan();
    obj_game = objeto->require<Obj_Game>();
    // The order here is the order of the buttons array: look, use, pick up, talk, okay, cancel.
    offer({obj_game->look, obj_game->use, obj_game->pickUp, obj_game->talk, obj_game->okay, obj_game->cancel},
          useEnable);
    showVerbCoin();
}

void Verb_Panel::SelectInventory(Ref<Object> objeto) {
    inventory = true;
    ResetPan();
    inv_slot = objeto->require<Inv_Slot>();
    offer({inv_slot->look, inv_slot->use, inv_slot->pickUp, inv_slot->talk, inv_slot->okay, inv_slot->cancel},
          useEnable);
    showVerbCoin();
}

void Verb_Panel::verbCancelActive() {
    inventory = true;
    // Activates the cancel button even without useEnable. It leaves inv_slot alone, and Cancel
    // copes with an empty one by simply deselecting.
    offer({false, false, false, false, false, true}, true);
    showVerbCoin();
}

void Verb_Panel::ResetPan() {
    hideVerbCoin();
    for (const Ref<Button>& button : buttons) {
        button->interactable = false;
        // Without useEnable the buttons stay in the layout and only stop responding.
        if (useEnable) button->object().setActive(false);
    }
}

void Verb_Panel::ResetOn() {
    offer({true, true, true, true, true, true}, useEnable);
    showVerbCoin();
}

void Verb_Panel::Refresh(bool Look, bool Use, bool PickUp, bool Talk, bool Okay, bool Cancel) {
    logInfo("VER! Executou Refresh no verbPanel!!");
    offer({Look, Use, PickUp, Talk, Okay, Cancel}, true);
    // The verbs are added to those already on offer. A hidden coin is hidden again, so this call
    // does not bring it up.
    isVerbsVisible ? showVerbCoin() : hideVerbCoin();
}

void Verb_Panel::offer(const Offer& verbs, bool activate) {
    for (int verb = 0; verb < verbCount; ++verb) {
        // Verbs that are not offered are skipped, not switched off; callers that want a fresh set
        // run ResetPan first.
        if (!verbs[verb]) continue;
        buttons[verb]->interactable = true;
        if (activate) buttons[verb]->object().setActive(true);
    }
}

void Verb_Panel::showVerbCoin() {
    isVerbsVisible = true;
    if (showBackPanel) coinImg->setEnabled(true);
    coinVerbsImg->setActive(true);
    fitButtons();

    if (!inventory) {
        // A move to the left edge still waiting from an item would otherwise pull the coin away
        // from the pointer.
        stop("updateToLeft");
        if (!rememberPos) object().setPosition({input::mousePosition(), 0});
        return showButImg();
    }
    if (floatingCoinVerb) {
        // The coin has already been placed, by an earlier showing or by the player, so only its
        // button images are turned on.
        if (tempFloating || rememberPos) return showButImg();
        moveToItemPosition();
    }
    start("updateToLeft", updateToLeft());
}

void Verb_Panel::moveToItemPosition() {
    object().setLocalPosition(coinVerbInvPos);
    tempFloating = true;
}

Routine Verb_Panel::updateToLeft() {
    co_await nextFrame();
    // Far outside on purpose: with clampInsideParent set, onFrame brings the coin back to the edge
    // whatever its width. The button images are turned on only after another frame, once the coin
    // has settled.
    object().setLocalPosition({farLeft, coinVerbInvPos.y, 0});
    co_await nextFrame();
    showButImg();
}

void Verb_Panel::hideVerbCoin() {
    isVerbsVisible = false;
    coinImg->setEnabled(false);
    coinVerbsImg->setActive(false);
    hideButImg();
}

void Verb_Panel::setButtonImages(bool shown) {
    for (const Ref<Button>& button : buttons) button->image().setEnabled(shown);
}

void Verb_Panel::toggleFloatingCoinVerb(bool floating) {
    floatingCoinVerb = floating;
    object().require<Drag_MT>().Drag = floating;
    // An item's coin that can no longer be dragged returns to its set place instead of staying
    // where it was left.
    if (!floating && isVerbsVisible && inventory) moveToItemPosition();
}

void Verb_Panel::verbSize(int size) {
    // An index outside 0 to 4 is ignored; 2 gives square cells of 24.
    if (size >= 0 && size < std::ssize(buttonSizes)) verbsGrid->cellSize = Vec2(buttonSizes[size]);
}

// Needs a selected obj_game. The coin is hidden after the verb has run, and only if closeVerbCoin
// is set.
void Verb_Panel::runOnObject(void (Obj_Game::*verb)()) {
    Console_Msg::showMsg();
    ((*obj_game).*verb)();
    if (Obj_Control::instance->closeVerbCoin) hideVerbCoin();
}

void Verb_Panel::Look_Verb() {
    // Passes true, so looking from the coin may open the inspection, unlike a right click on the
    // slot.
    inventory ? inv_slot->Look_Verb(true) : runOnObject(&Obj_Game::Look_Verb);
}

void Verb_Panel::Use_Verb() {
    inventory ? inv_slot->Use_Verb() : runOnObject(&Obj_Game::Use_Verb);
}

void Verb_Panel::Pickup_Verb() {
    inventory ? inv_slot->Pickup_Verb() : runOnObject(&Obj_Game::Pickup_Verb);
}

void Verb_Panel::Talk_Verb() {
    inventory ? inv_slot->Talk_Verb() : runOnObject(&Obj_Game::Talk_Verb);
}

void Verb_Panel::Okay_Verb() {
    inventory ? inv_slot->Okay_Verb() : runOnObject(&Obj_Game::Okay_Verb);
}

void Verb_Panel::Cancel() {
    if (inventory && inv_slot) {
        inv_slot->Cancel();
        // Forgotten only after the call, so a second Cancel falls through to the plain deselection
        // below.
        inv_slot = nullptr;
    } else if (!inventory && obj_game) {
        Console_Msg::showMsg();
        obj_game->Cancel_Verb();
        obj_game = nullptr;
    } else {
        Obj_Control::instance->deselectObj(true, true);
    }
}

void Verb_Panel::describe(Type<Verb_Panel>& type) {
    using T = Verb_Panel;
    type.members<&T::instance, &T::useEnable, &T::showBackPanel, &T::buttons, &T::verbsGrid, &T::coinImg,
                 &T::coinVerbsImg, &T::coverVerbCoin, &T::floatingCoinVerb, &T::rememberPos, &T::clampInsideParent,
                 &T::coinVerbInvPos, &T::inventory, &T::obj_game, &T::inv_slot, &T::isVerbsVisible, &T::coveredGui,
                 &T::tempFloating>();
    type.members<&T::Select, &T::SelectInventory, &T::verbCancelActive, &T::ResetPan, &T::ResetOn, &T::Refresh,
                 &T::showVerbCoin, &T::hideVerbCoin, &T::showButImg, &T::hideButImg, &T::toggleFloatingCoinVerb,
                 &T::verbSize, &T::Look_Verb, &T::Use_Verb, &T::Pickup_Verb, &T::Talk_Verb, &T::Okay_Verb,
                 &T::Cancel>();
}
