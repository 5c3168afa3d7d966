#pragma once

#include "engine/ui/ui_rect.h"
#include "engine/ui/widgets/widget.h"

namespace engine {

/// An upright bar whose value runs from 1 at the top to 0 at the bottom.
class Scrollbar : public Widget, public DragHandler {
public:
    Ref<UiRect> handle;        ///< Runs along its parent.
    float handleShare = 0.2f;  ///< Its length, as a fraction of the track.
    Event onChange;            ///< With the new value, whether the player or the game changed it.

    float value() const { return position; }
    void setValue(float value);

    void onPointerPress(PointerEvent& event) override;
    void onDragMove(PointerEvent& event) override;

    static void describe(Type<Scrollbar>& type);

private:
    void showValue() override;
    void presetValue(float value);  ///< What a scene file sets is no change.
    float handleBottom() const { return position * (1 - handleShare); }
    float heightOnTrack(Vec2 screenPoint) const;

    float position = 1;
    float grip = 0;  ///< From the handle's bottom to where it is held, as a fraction of the track.
};

/// Moves content that is taller than its parent up and down: by wheel, by dragging and by a scroll bar.
class ScrollArea : public Component, public DragHandler, public WheelHandler {
public:
    Ref<UiRect> content;   ///< Anchored to the top of its parent, which has the mask.
    Ref<Scrollbar> bar;    ///< Holds the position, and is hidden while the content fits.
    float wheelStep = 48;  ///< Canvas units per notch.

    /// Positive distances, in canvas units, bring later content into view.
    void scrollBy(float distance);
    /// Puts a child of the content as near to the middle of the view as it can get.
    void centreOn(const Object& item);

    void onDragBegin(PointerEvent& event) override;
    void onDragMove(PointerEvent& event) override;
    void onWheel(PointerEvent& event) override;

    static void describe(Type<ScrollArea>& type);

private:
    void onEnable() override;
    void onFrame() override;
    Object& view() const;
    float overflow() const;
    void placeContent();
};

}  // namespace engine
