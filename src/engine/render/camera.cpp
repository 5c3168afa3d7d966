/*
 * Turns a camera's settings and its object's pose into projections, culling planes and conversions
 * between world, viewport and screen. Nearly all of it rests on pixelRect() for the aspect ratio
 * and halfExtentAt() for the visible size, so drawing and picking agree. Enabled cameras register
 * in a list in graphics(), from which activeCameras() and mainCamera() choose.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/platform.h"
#include "engine/render/graphics.h"
#include "engine/scene/describe/type.h"

namespace engine {
namespace {

constexpr float tiny = 1e-4f;
constexpr float largestTargetSide = 4096;

}  // namespace

// A point is inside when -w <= x, y, z <= w in clip space, so each plane is the last row plus or
// minus another. GLM stores columns, hence the transpose. The planes aren't normalised, which is
// enough for touches(), as it looks only at the sign.
Frustum::Frustum(const Mat4& worldToClip) {
    Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::touches(const Bounds& bounds) const {
    if (bounds.empty()) return false;
    Vec3 centre = bounds.centre(), half = bounds.size() / 2.0f;
    return std::all_of(planes.begin(), planes.end(), [&](const Vec4& plane) {
        // Tests the box's corner that lies farthest along the plane's normal. With normal (1, 0,
        // 0) and w = 1, a box centred at x = -2 with half size 1.5 gives -2 + 1.5 + 1 = 0.5, so it
        // touches.
        return glm::dot(Vec3(plane), centre) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
    });
}

Vec2i Camera::surfaceSize() const {
    return target.empty() ? platform().screenSize() : Vec2i(glm::clamp(targetSize, 1.0f, largestTargetSide));
}

Rect Camera::pixelRect() const {
    Vec2 surface = surfaceSize();
    // Rounds the edges, not the size, so that neighbouring viewports meet without a gap: 100
    // pixels split at a third become 33 and 67.
    Vec2 low = glm::round(viewport.min() * surface), high = glm::round(viewport.max() * surface);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Vec2 Camera::halfExtentAt(float depth) const {
    Vec2 pixels = glm::max(pixelRect().size(), 1.0f);
    float slope = std::tan(glm::radians(clamp(fieldOfView, 0.01f, 179)) / 2);
    // At 1920 x 1080 and 60 degrees, depth 10 gives about 5.77 up and 10.26 across. An
    // orthographic camera ignores the depth.
    return Vec2(pixels.x / pixels.y, 1) * (orthographic ? std::max(size, tiny) : slope * depth);
}

Vec2 Camera::depthRange() const {
    // A perspective projection divides by depth, so its near plane must stay above zero; an
    // orthographic one may start at or behind the camera.
    float nearest = orthographic ? nearPlane : std::max(nearPlane, 0.001f);
    return {nearest, std::max(farPlane, nearest + 0.01f)};
}

Mat4 Camera::worldToClip(float nearest, float farthest) const {
    Vec2 half = halfExtentAt(nearest);
    Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearest, farthest)
                                   : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearest, farthest);
    // Undoes the position first, then the rotation. The object's scale is left out, so it can't
    // distort the view.
    return projection * glm::translate(glm::mat4_cast(glm::inverse(object().rotation())), -object().position());
}

Frustum Camera::frustum() const {
    Vec2 range = depthRange();
    return Frustum(worldToClip(range.x, range.y));
}

Vec3 Camera::worldToViewport(Vec3 point) const {
    Vec3 seen = glm::inverse(object().rotation()) * (point - object().position());
    // Keeps a point level with the camera from dividing by zero.
    Vec2 half = halfExtentAt(std::abs(seen.z) < tiny ? tiny : seen.z);
    return {Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::viewportToWorld(Vec3 point) const {
    // The reverse of worldToViewport(): 0 to 1 becomes -1 to 1, then metres at the depth in z.
    Vec3 seen((Vec2(point) * 2.0f - 1.0f) * halfExtentAt(point.z), point.z);
    return object().position() + object().rotation() * seen;
}

Vec2 Camera::viewportToScreen(Vec2 point) const {
    Rect area = pixelRect();
    return area.min() + point * area.size();
}

Vec2 Camera::screenToViewport(Vec2 point) const {
    Rect area = pixelRect();
    return (point - area.min()) / glm::max(area.size(), 1.0f);
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    Vec3 seen = worldToViewport(point);
    return {viewportToScreen(seen), seen.z};
}

Vec3 Camera::screenToWorld(Vec3 point) const {
    return viewportToWorld({screenToViewport(point), point.z});
}

Ray Camera::viewportRay(Vec2 point) const {
    // Orthographic rays all run parallel to the forward axis; perspective ones spread through the
    // point one metre ahead.
    Vec3 direction(orthographic ? Vec2() : (point * 2.0f - 1.0f) * halfExtentAt(1), 1);
    return {viewportToWorld({point, depthRange().x}), glm::normalize(object().rotation() * direction)};
}

Ray Camera::screenRay(Vec2 point) const {
    return viewportRay(screenToViewport(point));
}

void Camera::onEnable() {
    graphics().cameras.push_back(this);
}

void Camera::onDisable() {
    // The list holds plain pointers, so a camera must leave it when disabled.
    std::erase(graphics().cameras, this);
}

void Camera::describe(Type<Camera>& type) {
    type.members<&Camera::main, &Camera::order, &Camera::layers, &Camera::clear, &Camera::background, &Camera::viewport,
                 &Camera::orthographic, &Camera::fieldOfView, &Camera::size, &Camera::nearPlane, &Camera::farPlane,
                 &Camera::depthTexture, &Camera::target, &Camera::targetSize>();
}

std::vector<Camera*> activeCameras() {
    std::vector<Camera*> cameras = graphics().cameras;
    // Sorts a copy; cameras of equal order stay in the order they were enabled.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->order < b->order; });
    return cameras;
}

Ref<Camera> mainCamera() {
    Camera* first = nullptr;
    for (Camera* camera : graphics().cameras) {
        if (camera->main) return camera;
        // The strict comparison lets the camera enabled earlier win a tie.
        if (camera->target.empty() && (!first || camera->order < first->order)) first = camera;
    }
    // A component may ask while it wakes, before the turn of the scene's camera has come.
    if (graphics().cameras.empty()) {
        for (Camera* camera : findAll<Camera>(Search::Active)) {
            // Here a marked camera displaces an unmarked one, and otherwise the first found stays;
            // `order` plays no part.
            if (camera->enabled() && camera->target.empty() && (!first || (camera->main && !first->main)))
                first = camera;
        }
    }
    return first;
}

}  // namespace engine
