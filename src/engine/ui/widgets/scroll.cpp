/*
 * Scrolls content by a bar whose value is the only record of the position. Wheel, dragging and
 * `centreOn` all go through `scrollBy`, which changes that value. `placeContent` then derives the
 * content's offset, the handle's length and the bar's visibility from it, and does so again in
 * each frame.
 */
#include "engine/ui/widgets/scroll.h"

#include <algorithm>

#include "engine/scene/describe/type.h"

namespace engine {

namespace {
constexpr float smallestHandleShare = 0.1f;
// Keeps tiny differences in size from bringing up the bar.
constexpr float fitTolerance = 0.5f;  // Canvas units.
}  // namespace

void Scrollbar::setValue(float value) {
    // Compared after clamping, so dragging on past an end raises nothing.
    if (std::isnan(value) || clamp01(value) == position) return;
    position = clamp01(value);
    onChange.raise(position);
}

float Scrollbar::heightOnTrack(Vec2 screenPoint) const {
    const Object& track = handle->object().parent() ? *handle->object().parent() : object();
    const Rect run = rectOf(track);
    // 0 is the track's bottom and 1 its top; points beyond the ends fall outside that range.
    return (screenToElement(track, screenPoint).y - run.y) / run.height;
}

void Scrollbar::onPointerPress(PointerEvent& event) {
    Widget::onPointerPress(event);
    if (!accepts(event)) return;
    grip = heightOnTrack(event.position) - handleBottom();
    if (grip >= 0 && grip <= handleShare) return;
    // Beside the handle: it jumps to the pointer and is held by its middle.
    grip = handleShare / 2;
    onDragMove(event);
}

void Scrollbar::onDragMove(PointerEvent& event) {
    // The handle's bottom can only travel `1 - handleShare`, hence the division, and a handle that
    // fills the track is left out as that would be 0. With a share of 0.2, a press at 0.5 beside
    // the handle has grip 0.1 and gives 0.4 / 0.8 = 0.5, which centres the handle there.
    if (accepts(event) && handleShare < 1) setValue((heightOnTrack(event.position) - grip) / (1 - handleShare));
}

void Scrollbar::presetValue(float value) {
    if (awake()) return setValue(value);
    position = clamp01(value);
}

void Scrollbar::showValue() {
    if (handle) handle->anchor = {{0, handleBottom()}, {1, handleBottom() + handleShare}};
}

void Scrollbar::describe(Type<Scrollbar>& type) {
    type.base<Widget>();
    type.members<&Scrollbar::handle, &Scrollbar::handleShare, &Scrollbar::onChange, &Scrollbar::setValue>();
    type.property<&Scrollbar::value, &Scrollbar::presetValue>();
}

Object& ScrollArea::view() const {
    return content->object().parent() ? *content->object().parent() : object();
}

float ScrollArea::overflow() const {
    const float hidden = content->rect().height - rectOf(view()).height;
    return hidden > fitTolerance ? hidden : 0;
}

void ScrollArea::scrollBy(float distance) {
    // The value falls as later content appears: with 200 hidden, a distance of 50 takes it from 1
    // to 0.75, and `placeContent` raises the content by 0.25 * 200 = 50.
    if (overflow() > 0) bar->setValue(bar->value() - distance / overflow());
    placeContent();
}

void ScrollArea::centreOn(const Object& item) {
    // An item 30 below the view's middle gives a distance of 30; the bar's clamping stops it at
    // the ends.
    scrollBy(rectOf(view()).centre().y - screenToElement(view(), screenRectOf(item).centre()).y);
}

void ScrollArea::onDragBegin(PointerEvent& event) {
    // With nothing to scroll, a shaky press must stay a click on what is inside.
    if (event.button != PointerButton::Left || overflow() == 0) event.dragged = nullptr;
}

void ScrollArea::onDragMove(PointerEvent& event) {
    // Both points are converted to the view's space, so the content keeps up with the pointer at
    // any scale.
    scrollBy(screenToElement(view(), event.position).y - screenToElement(view(), event.position - event.delta).y);
}

void ScrollArea::onWheel(PointerEvent& event) {
    scrollBy(-event.wheel.y * wheelStep);
}

void ScrollArea::onEnable() {
    placeContent();
}

void ScrollArea::onFrame() {
    // Sizes can change between frames, and the offset and handle depend on them.
    placeContent();
}

void ScrollArea::placeContent() {
    const float hidden = overflow();
    const float seen = rectOf(view()).height;
    content->setAt({content->at().x, (1 - bar->value()) * hidden});
    // 300 seen and 100 hidden give a handle of 0.75; with 9700 hidden it would be 0.03 and is held
    // at 0.1.
    bar->handleShare = hidden > 0 ? std::max(smallestHandleShare, seen / (seen + hidden)) : 1;
    bar->object().setActive(hidden > 0);
}

void ScrollArea::describe(Type<ScrollArea>& type) {
    type.members<&ScrollArea::content, &ScrollArea::bar, &ScrollArea::wheelStep>();
}

}  // namespace engine
