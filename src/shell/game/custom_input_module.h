#pragma once

#include "engine/ui/pointer/pointer_module.h"

/// Lets the locked cursor point through the middle of the screen, or through the weapon's aim point.
class CustomInputModule : public engine::PointerModule {
public:
    bool useCustomPos = false;
    // What `customPos` is measured in; the first that is set wins. With none it is a screen point.
    bool customFromWorld = false;
    bool customFromCenter = false;
    bool customFromView = false;
    engine::Vec2 customPos;

    engine::MouseState readMouse() override;

    static void describe(engine::Type<CustomInputModule>& type);

private:
    engine::Vec2 lockedPosition() const;
};
