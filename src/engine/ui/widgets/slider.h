#pragma once

#include "engine/ui/ui_rect.h"
#include "engine/ui/widgets/widget.h"

namespace engine {

/// Picks a number by a handle that runs from left to right. Without a handle it is a progress bar.
class Slider : public Widget, public DragHandler {
public:
    float min = 0, max = 1;
    bool wholeNumbers = false;
    Ref<UiRect> fill;    ///< Stretched over its parent as far as the value goes.
    Ref<UiRect> handle;  ///< Runs along its parent.
    Event onChange;      ///< With the new value, whether the player or the game changed it.

    float value() const { return limited(number); }
    void setValue(float value);

    void onPointerPress(PointerEvent& event) override;
    void onDragMove(PointerEvent& event) override;

    static void describe(Type<Slider>& type);

private:
    void showValue() override;
    void presetValue(float value);  ///< What a scene file sets is no change.
    float limited(float value) const;

    float number = 0;  ///< Limited when read, since a scene may set it before the range.
};

}  // namespace engine
