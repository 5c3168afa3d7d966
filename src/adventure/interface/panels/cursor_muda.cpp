/*
 * Changes the mouse pointer and shows a label while an object within reach of the camera is
 * hovered over in play. new_OnMouseOver compares the wanted state with t_swap and calls Liga_Seta
 * only on a change; when the object is too far away or the game is not in play, awaitReach checks
 * every frame until both are right. Leaving the object ends that wait.
 */
#include "adventure/interface/panels/cursor_muda.h"

#include "adventure/interface/panels/label_panel.h"
#include "adventure/objects/clicking/interaction.h"
#include "adventure/objects/clicking/obj_game.h"
#include "adventure/objects/inventory/obj_data_base.h"
#include "engine/engine.h"
#include "shell/game/control_0.h"
#include "shell/game/gui_control.h"

using namespace engine;

namespace {

constexpr float defaultReach = 10;
const Vec2 hotSpot{16, 16};

bool inPlay() {
    return Control_0::gameMode == Mode::Play;
}

}  // namespace

void Cursor_Muda::onWake() {
    if (!instance) instance = this;
}

void Cursor_Muda::onStart() {
    const Gui_Control& hub = *Gui_Control::instance;
    if (!cursorTexture_1) cursorTexture_1 = hub.mainCursor;
    if (!cursorTexture_2) cursorTexture_2 = hub.secondCursor;
    if (!cursorTexture_3) cursorTexture_3 = hub.thirdCursor;
    // A reach of 0 counts as not set and becomes 10.
    if (dist_alcance == 0) dist_alcance = defaultReach;
}

void Cursor_Muda::measure() {
    distance = distanceFromCamera(object());
    alcance = distance <= dist_alcance;
}

void Cursor_Muda::new_OnMouseOver() {
    instance = this;
    if (!inPlay()) {
        stopAllRoutines();
        start(awaitReach());
        return;
    }

    // Entering from outside counts as out of reach first. An object that is too far away then
    // shows no change, and no pop takes off a pointer that it never put on.
    if (t_swap == NotHovering) t_swap = OutOfReach;
    measure();
    if (!alcance) start(awaitReach());
    const int wanted = alcance ? PointerOn : OutOfReach;
    if (std::exchange(t_swap, wanted) != wanted) Liga_Seta(alcance);
}

Routine Cursor_Muda::awaitReach() {
    while (!alcance || !inPlay()) {
        measure();
        co_await nextFrame();
    }
    // Clears the old hover, so the next call counts as a fresh entry and puts the pointer on
    // again. The argument is false because that call follows here anyway.
    Cursor_Tap(false);
    new_OnMouseOver();
}

void Cursor_Muda::onPointerExit(PointerEvent&) {
    stopAllRoutines();
    if (inPlay()) start(leave());
}

Routine Cursor_Muda::leave() {
    const int was = std::exchange(t_swap, NotHovering);
    if (was == PointerOn) {
        // By then the next object has put its own pointer on, so the normal one does not flicker in between.
        co_await endOfFrame();
        Liga_Seta(0);
    }
    if (was != OutOfReach) alcance = false;
}

void Cursor_Muda::Cursor_Tap(bool refresh) {
    alcance = false;
    t_swap = NotHovering;
    Liga_Seta(0);
    if (refresh && instance == this) new_OnMouseOver();
}

void Cursor_Muda::Liga_Seta(int seta_liga) {
    if (seta_liga == 1) pushPointer();
    if (seta_liga == 0) popPointer();
}

void Cursor_Muda::pushPointer() {
    Label_Panel::instance->showLabel(labelByName ? object().name
                                                 : ObjDataBase::row(object().require<Obj_Game>().Obj_Num).labelMsg);
    if (seta == 2) return;
    ++seta;
    setab = setab == 1 ? 2 : 1;
    platform().setCursorImage(setab == 1 ? cursorTexture_2 : cursorTexture_3, hotSpot);
}

// seta counts the pointers that are on. Moving straight to another object raises it to 2; the
// first object's pop then lowers it to 1 and returns, which leaves the new pointer and label in
// place. Only reaching 0 brings the normal pointer back.
void Cursor_Muda::popPointer() {
    if (seta == 0 || --seta > 0) return;
    setab = 0;
    platform().setCursorImage(cursorTexture_1, hotSpot);
    Label_Panel::instance->showLabel("");
}

void Cursor_Muda::describe(Type<Cursor_Muda>& type) {
    using T = Cursor_Muda;
    type.members<&T::instance, &T::t_swap, &T::distance, &T::alcance, &T::seta, &T::setab, &T::cursorTexture_1,
                 &T::cursorTexture_2, &T::cursorTexture_3, &T::labelByName, &T::dist_alcance, &T::Cursor_Tap,
                 &T::Liga_Seta, &T::new_OnMouseOver>();
}
