/*
 * Keeps the place of an on-screen control across sessions and lets the player change it. Waking
 * records the designed place and then applies the stored one; editMode swaps the control for the
 * Drag_MT on the same placed object, and saves when editing ends. Without a playerPrefsID nothing
 * is loaded, reset or saved.
 */
#include "shell/touch/touch_control.h"

#include "engine/engine.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui_rect.h"
#include "shell/game/control_0.h"
#include "shell/touch/gestures.h"

using namespace engine;

bool TouchControl::acts() {
    return Control_0::gameMode == Mode::Play;
}

void TouchControl::onWake() {
    // Must be read before loadPos moves the control, or the default would be the stored place.
    defaultPos = placed().require<UiRect>().at();
    loadPos(false);
}

void TouchControl::loadPos(bool toDefault) {
    if (playerPrefsID.empty()) return;
    UiRect& rect = placed().require<UiRect>();
    const std::string x = playerPrefsID + "x", y = playerPrefsID + "y";
    if (toDefault) {
        rect.setAt(defaultPos);
    } else if (preferences().hasFloat(x) && preferences().hasFloat(y)) {
        rect.setAt({preferences().getFloat(x), preferences().getFloat(y)});
        // A place that was stored on a wider screen, or damaged, must not put the control out of reach.
        layOut(placed());
        // Needs the layout pass above, since it compares rectangles that have to reflect the new
        // place.
        keepInsideParent(placed(), *placed().parent());
    } else if (missesPlace() && platform().info.kind == PlatformKind::Touch) {
        logInfo("{} has no stored position, and keeps its default", object().name);
    }
}

void TouchControl::savePos() {
    if (playerPrefsID.empty()) {
        if (missesPlace()) logInfo("{}Axis não tem playerPrefsID! savePos", object().name);
        return;
    }
    const Vec2 place = placed().require<UiRect>().at();
    preferences().setFloat(playerPrefsID + "x", place.x);
    preferences().setFloat(playerPrefsID + "y", place.y);
}

void TouchControl::editMode(bool set) {
    // While being edited, the control must not react to the finger that drags it.
    setEnabled(!set);
    if (auto* mover = placed().component<Drag_MT>()) mover->setEnabled(set);
    if (!set) savePos();
}

void TouchControl::describe(Type<TouchControl>& type) {
    using T = TouchControl;
    type.members<&T::playerPrefsID, &T::defaultPos, &T::loadPos, &T::savePos, &T::editMode>();
}
