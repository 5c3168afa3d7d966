/*
 * Follows the pointer over an object with a routine that alternates between waiting for reach and
 * showing the hover cursor and label, and sends the walker to clicked floors. The hover state is
 * static and shared by the cursor objects, so each entry claims it through instance, and a plain
 * exit resets it only if no other object has claimed it since. Objects in swap mode also count
 * entries and exits, which lets neighbours pass the cursor on without a gap. MoveToClickPoint is
 * separate: it turns a press and click into a goal for the selected walker.
 */
#include "adventure/objects/clicking/cursor_obj.h"

#include "adventure/interface/panels/inv_slot.h"
#include "adventure/interface/panels/label_panel.h"
#include "adventure/objects/characters/player_pf.h"
#include "adventure/objects/clicking/interaction.h"
#include "adventure/objects/clicking/obj_game.h"
#include "adventure/objects/inventory/obj_control.h"
#include "adventure/objects/inventory/obj_data_base.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "shell/game/control_0.h"
#include "shell/game/gui_control.h"

using namespace engine;

namespace {

constexpr int noSwap = 0, secondImage = 1, thirdImage = 2;

void showCursor(const TextureRef& image) {
    // While the waiting cursor is up the image is left alone, so hovering cannot replace it.
    if (Control_0::cursorWaiting || !Gui_Control::instance) return;
    platform().setCursorImage(image, Gui_Control::instance->cursorHotSpot);
}

void clearLabel() {
    if (Label_Panel::instance) Label_Panel::instance->showLabel("");
}

}  // namespace

void Cursor_Obj::onStart() {
    const Gui_Control& hub = *Gui_Control::instance;
    if (!cursorTexture_1) cursorTexture_1 = hub.mainCursor;
    if (!cursorTexture_2) cursorTexture_2 = hub.secondCursor;
    if (!cursorTexture_3) cursorTexture_3 = hub.thirdCursor;
}

void Cursor_Obj::onPointerEnter(PointerEvent&) {
    instance = this;
    start("pointerEnter", pointerEnter());
}

void Cursor_Obj::onPointerExit(PointerEvent&) {
    if (swapCursorMode) {
        start(OnDisableSwap());
    } else {
        onDisable();
    }
}

void Cursor_Obj::onDisable() {
    stop("pointerEnter");
    clearLabel();
    // Another object has claimed the shared state since, and resetting it here would take away
    // that object's cursor.
    if (instance != this) return;

    alcance = false;
    showCursor(cursorTexture_1);
    if (swapCursorMode) swap = noSwap;
    if (swapCursorMode || swapCount < 0) swapCount = 0;
}

/// Waits, so that a neighbour entered in the same frame takes over without the normal cursor showing between them.
Routine Cursor_Obj::OnDisableSwap() {
    co_await endOfFrame();
    stop("pointerEnter");
    alcance = false;
    // Moving from A to B in one frame: B's entry raises the count from 1 to 2, then A's delayed
    // exit lowers it to 1 and returns, so B keeps its cursor. Leaving B with no neighbour gives 0
    // and the normal cursor.
    if (--swapCount > 0) co_return;
    swapCount = 0;
    swap = noSwap;
    resetCursor();
}

void Cursor_Obj::resetCursor() {
    showCursor(cursorTexture_1);
    clearLabel();
}

Routine Cursor_Obj::pointerEnter() {
    if (swapCursorMode) {
        ++swapCount;
        // Successive entries alternate: 0 becomes 1, 1 becomes 2, and 2 becomes 1 again, so
        // adjoining objects show different cursors.
        swap = swap == secondImage ? thirdImage : secondImage;
    }
    distance = distanceFromCamera(object());

    while (true) {
        instance = this;
        alcance = false;
        resetCursor();
        // Polled each frame, because the camera or the mode can change while the pointer stays
        // still. A pause ends the routine, and hovering resumes with the next entry.
        while (!comesWithinReach()) {
            swap = secondImage;
            distance = distanceFromCamera(object());
            if (Control_0::gamePaused) {
                resetCursor();
                co_return;
            }
            co_await nextFrame();
        }

        showHover();
        while (staysWithinReach()) {
            distance = distanceFromCamera(object());
            // During a drag the label is set afresh in every frame, for the panel to join it with the item's.
            if (Inv_Slot::dragging) break;
            alcance = true;
            co_await nextFrame();
        }

        alcance = false;
        if (Control_0::gamePaused) {
            resetCursor();
            co_return;
        }
        co_await nextFrame();
    }
}

bool Cursor_Obj::comesWithinReach() const {
    return Control_0::gameMode == Mode::Play && !Control_0::cursorWaiting &&
           (minDistance < 0 || distance <= minDistance);
}

// Unlike the entry test this does not look at cursorWaiting itself, and it asks for free play
// instead of the exact Play mode.
bool Cursor_Obj::staysWithinReach() const {
    return Control_0::GameMode(Allows::FreePlay) && (minDistance < 0 || distance < minDistance);
}

void Cursor_Obj::showHover() {
    alcance = true;
    if (showLabel) Label_Panel::instance->showLabel(labelText());
    // During a drag only the label changes; the cursor image is left as it is.
    if (Inv_Slot::dragging) return;
    if (!swapCursorMode || swap == secondImage) {
        showCursor(cursorTexture_2);
    } else if (swap == thirdImage) {
        showCursor(cursorTexture_3);
    }
}

// The code number decides first: above 0 the string table, at 0 the split pair. Below 0 the
// object's name comes next if asked for, then the label, and for an empty label the object table,
// provided that an Obj_Game sits on the same object.
std::string Cursor_Obj::labelText() const {
    if (labelByStringDataBase > 0) return StringDataBase::getString(labelByStringDataBase);
    if (labelByStringDataBase == 0) return StringDataBase::getStringSplit(label);
    if (labelByName) return object().name;
    const Obj_Game* clickable = object().component<Obj_Game>();
    return label.empty() && clickable ? ObjDataBase::row(clickable->Obj_Num).labelMsg : label;
}

void Cursor_Obj::describe(Type<Cursor_Obj>& type) {
    using T = Cursor_Obj;
    type.members<&T::instance, &T::showLabel, &T::alcance, &T::distance, &T::swapCursorMode, &T::swap, &T::swapCount,
                 &T::cursorTexture_1, &T::cursorTexture_2, &T::cursorTexture_3, &T::labelByStringDataBase,
                 &T::labelByName, &T::label, &T::minDistance, &T::resetCursor>();
}

void MoveToClickPoint::onPointerClick(PointerEvent& event) {
    if (lockMove || !Control_0::GameMode(Allows::FreePlay) || event.button != PointerButton::Left) return;
    // A click outside the main camera's part of the window is ignored.
    if (!mainCamera()->pixelRect().contains(input::mousePosition())) return;

    Obj_Control::instance->deselectObj(true, false);
    Vec3 goal = pathTarget ? pathTarget->position() : pressedPoint;
    // With a target at (1, 0, 5), a press at x 3 and an offset of 2 the goal is (3, 0, 7). Without
    // useMouseX the offset plays no part and the target's own position is used.
    if (pathTarget && useMouseX) goal = {pressedPoint.x, goal.y, goal.z + zOffSet};
    if (Player_PF::selectedPlayer) Player_PF::selectedPlayer->goToPosition(goal, true);
}

void MoveToClickPoint::describe(Type<MoveToClickPoint>& type) {
    using T = MoveToClickPoint;
    type.members<&T::pathTarget, &T::useMouseX, &T::lockMove, &T::zOffSet>();
}
