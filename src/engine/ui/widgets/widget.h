#pragma once

#include <set>

#include "engine/scene/event.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer/pointer_event.h"

namespace engine {

/// What all controls share: they can be locked, and they show that they are hovered, pressed or locked.
/// Looks change in real time, so they also work while the game is paused.
class Widget : public Component, public HoverHandler, public PressHandler {
public:
    bool interactable = true;
    Ref<Image> face;         ///< The image that shows the state; the object's own when empty.
    Ref<Graphic> highlight;  ///< Seen only while hovered or pressed.
    float hoverBrightness = 1.25f;
    float pressedBrightness = 0.8f;
    float lockedAlpha = 0.38f;  ///< Of everything under it.
    Event onHover, onLeave, onPress;

    /// Interactable itself, and not locked by a canvas group above it.
    bool usable() const;
    /// `face`, or the object's own image, also before the widget wakes. Throws when there is neither.
    Image& image() const;

    void onPointerEnter(PointerEvent& event) override;
    void onPointerExit(PointerEvent& event) override;
    void onPointerPress(PointerEvent& event) override;
    void onPointerRelease(PointerEvent& event) override;

    static void describe(Type<Widget>& type);

protected:
    /// Widgets answer only to fingers and the left button.
    bool accepts(const PointerEvent& event) const { return event.button == PointerButton::Left && usable(); }
    /// Brings the parts that show its value up to date; called when it is enabled and in every frame.
    virtual void showValue() {}
    void onDisable() override;

private:
    void onEnable() override;
    void onLateFrame() override;
    void showState();

    std::set<int> hovering, pressing;  ///< Pointer ids.
    float hoverBlend = 0, pressBlend = 0;
};

}  // namespace engine
