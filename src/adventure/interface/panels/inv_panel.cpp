/*
 * Decides when the inventory bar is on screen and gives a slot its pulse of colour. Each frame the
 * panel either turns pages by the wheel, while inspecting, or lets the pointer call and dismiss an
 * auto-hiding bar. Visibility goes through showInventory and hideInventory, which share
 * isInvVisible and isQuickShowInv with the timed quick show. The flash is a separate routine that
 * runs on the slot's image and ends at the normal colour.
 */
#include "adventure/interface/panels/inv_panel.h"

#include "adventure/interface/panels/busy_cover.h"
#include "adventure/interface/panels/inv_slot.h"
#include "adventure/interface/screens/nav_control.h"
#include "adventure/objects/inventory/obj_control.h"
#include "engine/engine.h"
#include "engine/ui/widgets/button.h"
#include "shell/feedback/gui_sound.h"
#include "shell/game/gui_control.h"
#include "shell/settings/inputs.h"

using namespace engine;

namespace {

constexpr float sameColour = 1e-5f;

Obj_Control& objects() {
    return *Obj_Control::instance;
}

bool pointerIn(Rect zone) {
    return zone.contains(input::mousePosition());
}

}  // namespace

void Inv_Panel::onWake() {
    if (!instance) instance = this;
    if (!invImg) invImg = object().require<Image>();
    hidePageButtons();
}

void Inv_Panel::updateScreenRect() {
    measuredScreen = platform().screenSize();
    const Vec2 screen = measuredScreen;
    // On a screen 1000 high with topHeightInv at 0.85, the zone that keeps the bar begins at 850
    // and the zone that calls it at 925. A pointer at 900 keeps a shown bar but does not call a
    // hidden one, so the bar does not flicker at the border.
    inventoryScreenRect = {0, topHeightInv * screen.y, screen.x, screen.y};
    inventoryScreenRectHalf = {0, (topHeightInv + (1 - topHeightInv) / 2) * screen.y, screen.x, screen.y};
}

void Inv_Panel::onFrame() {
    // The player may resize the window without going through the settings.
    if (platform().screenSize() != measuredScreen) updateScreenRect();
    updateBusyCover(coverInv, coveredGui, isInvVisible);

    const int mode = Control_0::gameMode;
    if (mode == Mode::Inspect) {
        turnPagesByWheel();
    } else if (objects().hideInvPanel && mode != Mode::Idle && mode != Mode::Dialogue) {
        followPointer();
    }
}

void Inv_Panel::followPointer() {
    const bool still = !Nav_Control::isNavigating;
    // A locked cursor points at the middle of the view, wherever the mouse was left.
    const bool pointing = !Control_0::cursorLocked;
    const bool inZone = pointing && pointerIn(inventoryScreenRect);

    if (!isInvVisible && Control_0::gameMode == Mode::Play && still && !locked) {
        if (pointing && pointerIn(inventoryScreenRectHalf)) showInventory();
    } else if (isInvVisible && isQuickShowInv && still) {
        // Reaching the bar during a quick show makes it an ordinary one: showInventory stops the
        // timer and clears the flag, and from then on the pointer decides.
        if (inZone) showInventory();
    } else if (!inZone || locked) {
        hideInventory();
    }
}

void Inv_Panel::turnPagesByWheel() {
    const float wheel = input::axis(Inputs::axisW);
    if (pointerIn(inventoryScreenRect)) {
        // An inactive page button also blocks the wheel, so the wheel cannot go where the button
        // would not.
        if (wheel < 0 && nextButton->object().active()) objects().Inventory_PageNext(!Inv_Slot::dragging);
        if (wheel > 0 && backButton->object().active()) objects().Inventory_PagePrev(!Inv_Slot::dragging);
    } else {
        if (wheel > 0 && Gui_Control::instance->BackInspect_Button->interactable) objects().Inspect_PagePrev();
        if (wheel < 0 && Gui_Control::instance->NextInspect_Button->interactable) objects().Inspect_PageNext();
    }
}

void Inv_Panel::showInventory() {
    // This cuts off a waiting quickHideInv before it can clear isQuickShowInv, so the flag is
    // cleared here; left set, it would make hideInventory refuse.
    stopAllRoutines();
    isQuickShowInv = false;
    // Slot_Update draws an item only while this is true, so it must be set before the slots are
    // refreshed.
    isInvVisible = true;
    invImg->setEnabled(true);
    objects().Inventario_Refresh();
}

void Inv_Panel::hideInventory() {
    // A bar without auto-hide stays, and so does one in its quick show, whatever the pointer does.
    if (!objects().hideInvPanel || isQuickShowInv) return;
    isInvVisible = false;
    hidePageButtons();
    for (const Ref<Inv_Slot>& slot : Obj_Control::inv_Slot) slot->button->image().setEnabled(false);
    invImg->setEnabled(false);
}

void Inv_Panel::hidePageButtons() {
    nextButton->object().setActive(false);
    backButton->object().setActive(false);
}

void Inv_Panel::toggleAutoHideInv(bool hide) {
    objects().hideInvPanel = hide;
    // While the game is paused, the mode that counts is the one it was paused in.
    const int mode = Control_0::gamePaused ? Control_0::gameModePrevious : Control_0::gameMode;
    if (hide && mode != Mode::Inspect) {
        hideInventory();
    } else {
        showInventory();
    }
}

void Inv_Panel::quickShowInv() {
    if (!objects().hideInvPanel) return;
    showInventory();
    // Must come after showInventory, which stops all routines and would end this one too. A second
    // call starts the wait again.
    start("quickHideInv", quickHideInv());
}

Routine Inv_Panel::quickHideInv() {
    isQuickShowInv = true;
    co_await seconds(objects().quickShowTime);
    // Cleared first, because hideInventory does nothing while it is set.
    isQuickShowInv = false;
    if (Control_0::gameMode != Mode::Inspect) hideInventory();
}

void Inv_Panel::describe(Type<Inv_Panel>& type) {
    using T = Inv_Panel;
    type.members<&T::instance, &T::invImg, &T::nextButton, &T::backButton, &T::coverInv, &T::topHeightInv,
                 &T::inventoryScreenRect, &T::inventoryScreenRectHalf, &T::isInvVisible, &T::isQuickShowInv,
                 &T::coveredGui, &T::locked, &T::updateScreenRect, &T::showInventory, &T::hideInventory,
                 &T::toggleAutoHideInv, &T::quickShowInv, &T::quickHideInv>();
}

void FlashSlot::onWake() {
    if (!slotImg) slotImg = object().require<Image>();
}

void FlashSlot::flash() {
    stop("flashCall");
    start("flashCall", flashCall());
}

Routine FlashSlot::flashCall() {
    totalTime = 0;
    isFlashing = true;
    co_await nextFrame();
    if (flashSnd) GuiSound::play(flashSnd, volume);

    while (isFlashing) {
        // A triangle wave between 0 and 1: gameTime() * speed at 0, 0.5, 1 and 1.5 gives 0, 0.5, 1
        // and 0.5. At speed 3 a pulse lasts two thirds of a second.
        const double wave = 1 - std::abs(std::fmod(gameTime() * speed, 2.0) - 1);
        slotImg->color = lerp(normalColor, flashColor, static_cast<float>(wave));
        totalTime += frameTime();
        if (seconds <= totalTime) isFlashing = false;
        co_await nextFrame();
    }
    // Runs after stopFlash as well, so the colour eases back instead of jumping. Each step covers
    // only a share of what is left, hence the small tolerance instead of a test for equality.
    while (glm::distance(slotImg->color.vec(), normalColor.vec()) >= sameColour) {
        slotImg->color = lerp(slotImg->color, normalColor, frameTime() * speed);
        co_await nextFrame();
    }
}

void FlashSlot::describe(Type<FlashSlot>& type) {
    using T = FlashSlot;
    type.members<&T::slotImg, &T::speed, &T::seconds, &T::normalColor, &T::flashColor, &T::flashSnd, &T::volume,
                 &T::isFlashing, &T::totalTime, &T::flash, &T::stopFlash>();
}
