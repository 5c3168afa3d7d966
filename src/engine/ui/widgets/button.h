#pragma once

#include "engine/ui/widgets/widget.h"

namespace engine {

class Button : public Widget, public ClickHandler {
public:
    Event onClick;

    void onPointerClick(PointerEvent& event) override;

    static void describe(Type<Button>& type);
};

/// A button that is marked while its page is shown. With nothing bound to `onClick`, it shows its page itself and
/// hides those of its sibling tabs.
class Tab : public Button {
public:
    Ref<Object> page;
    Ref<Object> mark;

    void onPointerClick(PointerEvent& event) override;

    static void describe(Type<Tab>& type);

private:
    void showValue() override;
};

}  // namespace engine
