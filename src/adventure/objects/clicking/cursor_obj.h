#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_event.h"

/// Changes the cursor and shows a label while the pointer rests on its object within reach.
class Cursor_Obj : public engine::Component, public engine::HoverHandler {
public:
    bool showLabel = true;
    bool swapCursorMode = false;  ///< Neighbours in this mode take the second and the third cursor in turn.
    engine::TextureRef cursorTexture_1, cursorTexture_2, cursorTexture_3;  ///< The hub's when empty.
    int labelByStringDataBase = -1;  ///< Above 0 a string code; 0: `label` is an "English/Portuguese" pair.
    bool labelByName = false;
    std::string label;      ///< The object table's when empty.
    float minDistance = 5;  ///< The greatest distance from the camera; below 0 for any.

    // These belong to the object that the pointer entered last.
    static inline engine::Ref<Cursor_Obj> instance;
    static inline bool alcance = false;  ///< Within reach.
    static inline float distance = 0;
    static inline int swap = 0;       ///< 1 for the second cursor, 2 for the third.
    static inline int swapCount = 0;  ///< Objects in swap mode that were entered and not yet left.

    void resetCursor();

    static void describe(engine::Type<Cursor_Obj>& type);

private:
    void onStart() override;
    void onDisable() override;
    void onPointerEnter(engine::PointerEvent&) override;
    void onPointerExit(engine::PointerEvent&) override;

    engine::Routine pointerEnter();
    engine::Routine OnDisableSwap();
    bool comesWithinReach() const;
    bool staysWithinReach() const;
    void showHover();
    std::string labelText() const;
};

/// A floor: a click on it sends the walker there.
class MoveToClickPoint : public engine::Component, public engine::PressHandler, public engine::ClickHandler {
public:
    engine::Ref<engine::Object> pathTarget;  ///< A fixed goal in place of the clicked point.
    bool useMouseX = false;                  ///< The goal takes the clicked point's x all the same.
    bool lockMove = false;
    float zOffSet = 0;  ///< Added to the goal with `useMouseX`.

    static void describe(engine::Type<MoveToClickPoint>& type);

private:
    void onPointerPress(engine::PointerEvent& event) override { pressedPoint = event.over.point; }
    void onPointerClick(engine::PointerEvent& event) override;

    engine::Vec3 pressedPoint;
};
