#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
}

/// Lights a clickable mesh while the pointer rests on it within reach, as an interface button lights under the
/// pointer: the object's hover cursor decides when, so the light means that a click now would count.
class HoverLight : public engine::Component {
public:
    engine::Color litColor{1, 0.69f, 0.18f, 1};  ///< In place of the mesh's own colour while lit.
    engine::Ref<engine::MeshRenderer> mesh;      ///< The object's own when empty.

    bool lit = false;

    static void describe(engine::Type<HoverLight>& type);

private:
    void onWake() override;
    void onLateFrame() override;
    void onDisable() override { light(false); }
    void light(bool on);

    engine::Color ownColor;
};
