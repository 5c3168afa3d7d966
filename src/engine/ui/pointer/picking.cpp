/*
 * Finds what a pointer at a point of the screen meets. An element of a canvas wins over every
 * collider. Otherwise the cameras are tried from the topmost down, each with a ray that looks for
 * the nearest solid collider and then for flat ones in front of it. The search ends at the first
 * hit, or at a camera whose background covers those below.
 */
#include <algorithm>

#include "engine/physics/collider_2d.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/pointer/pointer_router.h"

namespace engine {

namespace {

// Carries the next ray past the surface just met, so that it does not meet the same one again.
constexpr float stepInside = 0.001f;  // Metres.
constexpr int mostVolumesCrossed = 16;

/// The nearest collider. A trigger volume that has no use for pointer events is thin air.
PointerHit nearestSolid(const Ray& ray, float reach, LayerMask layers) {
    // The solid collider sets the limit: a trigger behind it cannot be reached.
    std::optional<RayHit> nearest = castRay(ray, reach, layers, Triggers::Ignore);
    if (nearest) reach = nearest->distance;

    // Goes through the triggers one by one. If one without handlers is met at 2 metres, the next
    // ray starts at 2.001, and a hit 1 metre on is reported at 3.001, measured from the camera's
    // ray.
    float crossed = 0;
    for (int count = 0; count < mostVolumesCrossed && crossed < reach; ++count) {
        const auto hit = castRay({ray.at(crossed), ray.direction}, reach - crossed, layers, Triggers::Hit);
        if (!hit || !hit->collider->trigger) break;
        if (takesPointerEvents(hit->collider->object()))
            return {hit->collider->object(), false, hit->point, crossed + hit->distance};
        crossed += hit->distance + stepInside;
    }
    return nearest ? PointerHit{nearest->collider->object(), false, nearest->point, nearest->distance} : PointerHit{};
}

/// A flat collider lies as high as the first picture on or under its object.
int sortingOrderOf(const Hit2D& hit) {
    const Renderer* picture = hit.collider->object().componentBelow<Renderer>();
    return picture ? picture->sortingOrder : 0;
}

PointerHit topmostFlat(const Ray& ray, float reach, LayerMask layers) {
    const std::vector<Hit2D> hits = castRay2D(ray, reach, layers);
    // Of equals the first is kept, which is the nearest.
    const auto top = std::max_element(
        hits.begin(), hits.end(), [](const Hit2D& a, const Hit2D& b) { return sortingOrderOf(a) < sortingOrderOf(b); });
    return top == hits.end() ? PointerHit{} : PointerHit{top->collider->object(), false, top->point, top->distance};
}

PointerHit colliderSeenBy(const Camera& camera, Vec2 screenPoint, LayerMask layers) {
    const Ray ray = camera.screenRay(screenPoint);
    // A collider must be on a layer of both masks, so the pointer does not meet what this camera
    // leaves out.
    layers.bits &= camera.layers.bits;
    const PointerHit solid = nearestSolid(ray, camera.farPlane, layers);
    // The flat search reaches a little beyond the solid hit, so a flat collider lying right on a
    // solid surface is found and wins.
    const PointerHit flat = topmostFlat(ray, solid.object ? solid.distance + stepInside : camera.farPlane, layers);
    return flat.object ? flat : solid;
}

}  // namespace

PointerHit pointerHitAt(Vec2 screenPoint) {
    if (Object* element = world().system<CanvasStack>().elementAt(screenPoint)) return {element, true};

    const PointerModule* module = world().system<PointerRouter>().module();
    const std::vector<Camera*> cameras = activeCameras();
    for (auto topmost = cameras.rbegin(); topmost != cameras.rend(); ++topmost) {
        const Camera& camera = **topmost;
        // A camera with a target of its own is passed over, as is one whose part of the screen
        // lies elsewhere.
        if (!camera.target.empty() || !camera.pixelRect().contains(screenPoint)) continue;
        const PointerHit hit = colliderSeenBy(camera, screenPoint, module ? module->layers : LayerMask::all());
        // Such a camera paints over those below it, so even an empty hit is the final answer.
        const bool hidesTheRest = camera.clear == Camera::Clear::Sky || camera.clear == Camera::Clear::Color;
        if (hit.object || hidesTheRest) return hit;
    }
    return {};
}

}  // namespace engine
