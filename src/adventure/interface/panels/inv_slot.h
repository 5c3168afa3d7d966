#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_event.h"

namespace engine {
class Button;
}

class FlashSlot;

/// One button of the inventory bar: shows an item, runs its verbs, and lets it be dragged onto another.
class Inv_Slot : public engine::Component,
                 public engine::ClickHandler,
                 public engine::HoverHandler,
                 public engine::DragHandler,
                 public engine::DropHandler {
public:
    static inline bool dragging = false;
    static inline int slotDragging = -1;  ///< The dragged item's place in the inventory.
    static inline std::string useLabel;   ///< The dragged item's name.
    static inline engine::List<engine::Ref<Inv_Slot>> slots;

    int inicial_slot = 1;                ///< Its place on a page, from 1.
    engine::Ref<engine::Button> button;  ///< The object's own when empty.
    engine::Ref<FlashSlot> flashSlot;

    int slot = 0;  ///< The place in the inventory that it shows.
    bool select = true, look = false, use = false, pickUp = false, talk = false, okay = false, cancel = false;

    void Slot_Update();
    void setBools(bool selectSlot);
    void Set_ObjValues(bool verbPanel);
    /// Without an event it selects the item as a plain click would.
    void slotClick(const engine::PointerEvent* event = nullptr);
    void onDropSlot();

    void Look_Verb(bool allowInspect);
    void Use_Verb();
    void Pickup_Verb();
    void Talk_Verb();
    void Okay_Verb();
    void Cancel();

    void flash();
    void stopFlash();
    static void flashLastSlot();

    void onPointerClick(engine::PointerEvent& event) override { slotClick(&event); }
    void onPointerEnter(engine::PointerEvent&) override;
    void onPointerExit(engine::PointerEvent&) override;
    void onDragBegin(engine::PointerEvent& event) override;
    void onDragMove(engine::PointerEvent& event) override;
    void onDragEnd(engine::PointerEvent& event) override;
    void onDrop(engine::PointerEvent&) override { onDropSlot(); }

    static void describe(engine::Type<Inv_Slot>& type);

private:
    void onWake() override;
    void onDestroy() override;

    int item() const;  ///< 0 past the end of the inventory.
    void endDrag();
    engine::Routine labelAtFrameEnd();
};
