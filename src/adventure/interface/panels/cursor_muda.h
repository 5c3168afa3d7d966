#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_event.h"

/// A simple hover for a clickable object: changes the pointer and shows the label while the object is within reach.
/// Its state is shared, since one object is hovered at a time.
class Cursor_Muda : public engine::Component, public engine::HoverHandler {
public:
    enum HoverState { NotHovering, OutOfReach, PointerOn };

    static inline engine::Ref<Cursor_Muda> instance;  ///< The one that was hovered last.
    static inline int t_swap = NotHovering;
    static inline float distance = 0;
    static inline bool alcance = false;  ///< Within reach.
    static inline int seta = 0;          ///< How many hover pointers lie over the normal one, up to 2.
    static inline int setab = 0;         ///< Which of the two is on top.

    /// The normal pointer and the two hover pointers; the hub's when empty.
    engine::TextureRef cursorTexture_1, cursorTexture_2, cursorTexture_3;
    bool labelByName = false;
    float dist_alcance = 0;  ///< Metres from the camera; 0 for 10.

    /// Switches the hover off, and with `refresh` looks at it afresh.
    void Cursor_Tap(bool refresh);
    void Liga_Seta(int seta_liga);  ///< 1 puts a hover pointer on, 0 takes one off.
    void new_OnMouseOver();

    void onPointerEnter(engine::PointerEvent&) override { new_OnMouseOver(); }
    void onPointerExit(engine::PointerEvent&) override;

    static void describe(engine::Type<Cursor_Muda>& type);

private:
    void onWake() override;
    void onStart() override;

    void measure();
    void pushPointer();
    void popPointer();
    engine::Routine awaitReach();
    engine::Routine leave();
};
