#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

/// A sun or a lamp; suns and spots shine along the object's forward axis. Only the strongest sun counts.
class Light : public Component {
public:
    enum class Kind { Sun, Point, Spot };

    Kind kind = Kind::Point;
    Color color;
    float intensity = 1;   ///< At 1 a surface that faces it from close by shows its own colour.
    float range = 10;      ///< Metres at which a lamp's light has faded to nothing.
    float spotAngle = 60;  ///< Degrees across the whole cone.
    bool shadows = true;   ///< A sun casts them, and so does a lamp while it is among the pixel lights.
    /// For a lamp that flashes, moves or flickers: where it is not among the pixel lights, its light at the corners of
    /// meshes is worked out afresh when it changes, rather than once. A lamp that is seen to change becomes live by
    /// itself.
    bool live = false;
    LayerMask layers;  ///< What a lamp shines on.

    static void describe(Type<Light>& type);

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
