#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_event.h"

namespace engine {
class UiRect;
}

/// What on-screen buttons and sticks share: a place that the player can change, and that is kept.
class TouchControl : public engine::Component, public engine::PressHandler {
public:
    std::string playerPrefsID;  ///< The place is stored under this plus "x" and "y"; not at all when it is empty.
    engine::Vec2 defaultPos;    ///< Where it was when it woke.

    void loadPos(bool toDefault);
    void savePos();
    /// While it is being placed it does not act, and a `Drag_MT` on the placed object is switched on.
    virtual void editMode(bool set);

    static void describe(engine::Type<TouchControl>& type);

protected:
    void onWake() override;
    /// The element that is moved.
    virtual engine::Object& placed() const { return object(); }
    /// Whether the log should hear that it has no stored place.
    virtual bool missesPlace() const { return false; }
    static bool acts();
};
