#pragma once

#include "engine/ui/widgets/widget.h"

namespace engine {

class Toggle : public Widget, public ClickHandler {
public:
    Ref<Object> mark;  ///< Active while it is on.
    Event onChange;    ///< With the new value, whether the player or the game changed it.

    bool value() const { return on; }
    void setValue(bool value);

    void onPointerClick(PointerEvent& event) override;

    static void describe(Type<Toggle>& type);

private:
    void showValue() override;
    void presetValue(bool value);  ///< What a scene file sets is no change.

    bool on = false;
};

}  // namespace engine
