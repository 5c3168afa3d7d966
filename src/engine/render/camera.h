#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

/// The space that a projection sees.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// May also be true of a box just outside a corner.
    bool touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes;
};

/// Looks along its object's forward axis.
class Camera : public Component {
public:
    enum class Clear {
        Sky,    ///< `background` when the scene has no sky.
        Color,  ///< `background`.
        Depth,  ///< Draws in front of all that earlier cameras drew, as the held weapon's camera does.
        Nothing,
    };

    bool main = false;  ///< Makes it `mainCamera()`.
    float order = 0;    ///< Cameras draw from the lowest to the highest.
    LayerMask layers;
    Clear clear = Clear::Sky;
    Color background{0, 0, 0, 1};
    Rect viewport{0, 0, 1, 1};  ///< In fractions of the screen.
    bool orthographic = false;
    float fieldOfView = 60;  ///< Degrees from the bottom to the top.
    float size = 5;          ///< Half the height that an orthographic camera sees.
    float nearPlane = 0.1f;
    float farPlane = 1000;
    bool depthTexture = false;  ///< Keeps a copy of its depth, which soft particles need.
    std::string target;         ///< With a name it draws not on the screen but into the texture `{view: NAME}`.
    Vec2 targetSize{384, 384};  ///< Pixels.

    // A screen point is in pixels and a viewport point in fractions of the camera's picture, both from the bottom
    // left. Their z is the depth: metres in front of the camera, negative behind it.
    Vec3 worldToScreen(Vec3 point) const;
    Vec3 worldToViewport(Vec3 point) const;
    Vec3 screenToWorld(Vec3 point) const;
    Vec3 viewportToWorld(Vec3 point) const;
    Vec2 viewportToScreen(Vec2 point) const;
    Vec2 screenToViewport(Vec2 point) const;
    /// Rays start on the near plane.
    Ray screenRay(Vec2 point) const;
    Ray viewportRay(Vec2 point) const;

    Vec2i surfaceSize() const;  ///< Of the screen, or of its texture.
    Rect pixelRect() const;
    /// Half the width and height of what is seen at that depth.
    Vec2 halfExtentAt(float depth) const;
    /// The near and the far plane, put right where they make no sense.
    Vec2 depthRange() const;
    /// From the world to clip space, for depths between `nearest` and `farthest`.
    Mat4 worldToClip(float nearest, float farthest) const;
    Frustum frustum() const;

    static void describe(Type<Camera>& type);

private:
    void onEnable() override;
    void onDisable() override;
};

/// The running camera that is marked `main`, or else the first that draws on the screen. Empty when there is none.
Ref<Camera> mainCamera();
/// The running cameras in drawing order.
std::vector<Camera*> activeCameras();

}  // namespace engine
