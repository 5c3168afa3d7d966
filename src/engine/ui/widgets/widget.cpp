/*
 * Tracks which pointers are over a widget or pressing it and blends its look to match. Pointer
 * events only change the two sets and raise events; `onLateFrame` turns the sets into blends, and
 * `showState` turns those into tints. Subclasses show their own value in `showValue`, called on
 * enabling and in each late frame.
 */
#include "engine/ui/widgets/widget.h"

#include "engine/scene/describe/type.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {
constexpr float lookChangeTime = 0.08f;
}

// One enabled group that is not interactable, on the object or anywhere above it, locks the widget
// whatever its own setting.
bool Widget::usable() const {
    for (const Object* above = &object(); above; above = above->parent()) {
        const auto* group = above->component<CanvasGroup>();
        if (group && group->enabled() && !group->interactable) return false;
    }
    return interactable;
}

Image& Widget::image() const {
    return face ? *face : object().require<Image>();
}

void Widget::onPointerEnter(PointerEvent& event) {
    // Recorded even while locked, so the look is right if the widget is unlocked under a resting
    // pointer.
    hovering.insert(event.id);
    if (usable()) onHover.raise();
}

void Widget::onPointerExit(PointerEvent& event) {
    hovering.erase(event.id);
    if (usable()) onLeave.raise();
}

void Widget::onPointerPress(PointerEvent& event) {
    if (!accepts(event)) return;
    pressing.insert(event.id);
    onPress.raise();
}

void Widget::onPointerRelease(PointerEvent& event) {
    pressing.erase(event.id);
}

void Widget::onEnable() {
    if (!face) face = object().component<Image>();
    showState();
    showValue();
}

void Widget::onDisable() {
    // Forgets the pointers, so a widget enabled again doesn't start out lit or pressed.
    hovering.clear();
    pressing.clear();
    hoverBlend = pressBlend = 0;
    showState();
}

void Widget::onLateFrame() {
    const bool engaged = !(hovering.empty() && pressing.empty()) && usable();
    const float step = realFrameTime() / lookChangeTime;
    hoverBlend = moveTowards(hoverBlend, engaged ? 1 : 0, step);
    // A press shows at full strength at once and only its release fades. A full fade takes
    // `lookChangeTime`: frames of 0.016 seconds give steps of 0.2, so five frames.
    pressBlend = engaged && !pressing.empty() ? 1 : moveTowards(pressBlend, 0, step);
    showState();
    showValue();
}

void Widget::showState() {
    // The press is blended over the hover, so at `pressBlend` 1 only `pressedBrightness` counts.
    const float brightness = lerp(lerp(1, hoverBrightness, hoverBlend), pressedBrightness, pressBlend);
    if (face) face->tint = {brightness, brightness, brightness, 1};
    if (highlight) highlight->tint.a = hoverBlend;
}

void Widget::describe(Type<Widget>& type) {
    type.members<&Widget::interactable, &Widget::face, &Widget::highlight, &Widget::hoverBrightness,
                 &Widget::pressedBrightness, &Widget::lockedAlpha, &Widget::onHover, &Widget::onLeave,
                 &Widget::onPress>();
}

}  // namespace engine
