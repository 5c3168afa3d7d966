/*
 * Flips between on and off by accepted clicks and shows the state through `mark`. Setting the
 * present value again raises nothing, so a listener may set it back without an endless loop.
 */
#include "engine/ui/widgets/toggle.h"

#include "engine/scene/describe/type.h"

namespace engine {

void Toggle::setValue(bool value) {
    if (value == on) return;
    on = value;
    onChange.raise(on);
}

void Toggle::onPointerClick(PointerEvent& event) {
    if (accepts(event)) setValue(!on);
}

void Toggle::presetValue(bool value) {
    if (awake()) return setValue(value);
    on = value;
}

void Toggle::showValue() {
    if (mark) mark->setActive(on);
}

void Toggle::describe(Type<Toggle>& type) {
    type.base<Widget>().members<&Toggle::mark, &Toggle::onChange, &Toggle::setValue>();
    type.property<&Toggle::value, &Toggle::presetValue>();
}

}  // namespace engine
