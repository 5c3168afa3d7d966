/*
 * Maps a pointer's place along the track to a number in the range, and that number back to the
 * anchors of fill and handle. Pressing and dragging share `onDragMove`, so a press moves the
 * handle at once.
 */
#include "engine/ui/widgets/slider.h"

#include "engine/scene/describe/type.h"

namespace engine {

float Slider::limited(float value) const {
    // Clamping comes last, so the range wins over whole numbers: 2.7 with a maximum of 2.5 rounds
    // to 3 and ends at 2.5.
    return clamp(wholeNumbers ? std::round(value) : value, min, max);
}

void Slider::setValue(float value) {
    if (std::isnan(value)) return;
    const float before = limited(number);
    number = limited(value);
    if (number != before) onChange.raise(number);
}

void Slider::onPointerPress(PointerEvent& event) {
    Widget::onPointerPress(event);
    onDragMove(event);
}

void Slider::onDragMove(PointerEvent& event) {
    const Object* track = handle ? handle->object().parent() : nullptr;
    if (!track || !accepts(event)) return;
    const Rect run = rectOf(*track);
    // On a track from 0 to 200 with a range of 0 to 10, a pointer at 50 gives 2.5.
    setValue(lerp(min, max, inverseLerp(run.x, run.max().x, screenToElement(*track, event.position).x)));
}

void Slider::presetValue(float value) {
    if (awake()) return setValue(value);
    number = value;
}

void Slider::showValue() {
    const float fraction = inverseLerp(min, max, value());
    if (fill) {
        fill->anchor = {{0, 0}, {fraction, 1}};
        fill->size.x = 0;  // At the lowest value it no longer stretches, and this is its width.
    }
    if (handle) {
        handle->anchor.min.x = handle->anchor.max.x = fraction;
        // Keeps the handle's middle on the value. The default pivot follows the anchor, which
        // would put its left edge there at the minimum and its right edge at the maximum.
        handle->pivot = Vec2(0.5f);
    }
}

void Slider::describe(Type<Slider>& type) {
    type.base<Widget>();
    type.members<&Slider::min, &Slider::max, &Slider::wholeNumbers, &Slider::fill, &Slider::handle, &Slider::onChange,
                 &Slider::setValue>();
    type.property<&Slider::value, &Slider::presetValue>();
}

}  // namespace engine
