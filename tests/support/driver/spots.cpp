/*
 * Finds places on the screen or in the world where a pointer can meet an object. A lattice of
 * points is laid over the element's rectangle or over each collider, and world points are
 * projected through the active cameras. screenSpots keeps those on the screen, and uncoveredSpot
 * asks the pointer router which of them really leads to the target. Since each lattice starts at
 * its centre, callers that take the first spot get the most central one that is left of the first
 * shape.
 */
#include "support/driver/spots.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer/pointer_router.h"
#include "engine/ui/ui_rect.h"

using namespace engine;

namespace {

/// A lattice in the cube from -1 to 1, or in its middle slice, sorted from the centre outwards.
std::vector<Vec3> lattice(bool flat) {
    // Ends at 0.9 to stay off the very edge. Over a width from 0 to 100, the steps give 50, 27.5,
    // 72.5, 5 and 95.
    constexpr float steps[] = {0, -0.45f, 0.45f, -0.9f, 0.9f};
    std::vector<Vec3> points;
    for (float x : steps) {
        for (float y : steps) {
            for (float z : steps) {
                if (!flat || z == 0) points.emplace_back(x, y, z);
            }
        }
    }
    std::stable_sort(points.begin(), points.end(), [](Vec3 a, Vec3 b) { return glm::length(a) < glm::length(b); });
    return points;
}

// Without a pointer module there are no layers to go by, so any active collider counts.
bool pointerCanMeet(const Component& collider) {
    const PointerModule* module = world().system<PointerRouter>().module();
    return collider.activeAndEnabled() && (!module || module->layers.has(collider.object().layer()));
}

std::vector<Vec2> elementSpots(const Object& element) {
    const Rect rect = rectOf(element);
    std::vector<Vec2> spots;
    for (Vec3 point : lattice(true))
        spots.emplace_back(element.pointToWorld({rect.centre() + Vec2(point) * rect.size() / 2.0f, 0}));
    return spots;
}

std::vector<Vec2> projectedSpots(const Object& target) {
    std::vector<Vec3> points = colliderSpots(target);
    // Something without a usable collider is still given a place: its own position.
    if (points.empty()) points.push_back(target.position());

    const std::vector<Camera*> cameras = activeCameras();
    std::vector<Vec2> spots;
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if (!(*camera)->target.empty() || !(*camera)->layers.has(target.layer())) continue;
        for (Vec3 point : points) {
            const Vec3 spot = (*camera)->worldToScreen(point);
            // A point behind the camera also projects to some place, so its depth must be
            // positive.
            if (spot.z > 0 && (*camera)->pixelRect().contains(spot)) spots.emplace_back(spot);
        }
    }
    return spots;
}

// Tells whether a handler between the part and the target would take the click first. The target's
// own handlers do not count. The part must lie within the target, since the walk upwards ends only
// there.
bool keepsClicksFrom(const Object& target, const Object& part) {
    for (const Object* object = &part; object != &target; object = object->parent()) {
        if (object->component<ClickHandler>() || object->component<PressHandler>()) return true;
    }
    return false;
}

}  // namespace

bool isOnCanvas(const Object& target) {
    return target.componentAbove<Canvas>() != nullptr;
}

// Returns nothing when no collider can be met, which callers use as a test. The points fill a box
// around the shape, so outer ones can miss a round collider; whoever needs a real hit has to
// check.
std::vector<Vec3> colliderSpots(const Object& target) {
    std::vector<Vec3> spots;
    for (const Collider2D* collider : target.componentsBelow<Collider2D>()) {
        if (!pointerCanMeet(*collider)) continue;
        const Outline2D shape = collider->outline();
        for (Vec3 point : lattice(true)) {
            const Vec2 offset = shape.halfRight * point.x + shape.halfUp * point.y + Vec2(point) * shape.radius;
            spots.emplace_back(shape.centre + offset, collider->object().position().z);
        }
    }
    for (const Collider* collider : target.componentsBelow<Collider>()) {
        if (!pointerCanMeet(*collider)) continue;
        const Bounds box = collider->bounds();
        for (Vec3 point : lattice(false)) spots.push_back(box.centre() + point * box.size() / 2.0f);
    }
    return spots;
}

std::vector<Vec2> screenSpots(const Object& target) {
    if (!target.activeInHierarchy()) throw Error("{} is not active", target.path());
    std::vector<Vec2> spots = isOnCanvas(target) ? elementSpots(target) : projectedSpots(target);
    const Vec2 screen = platform().screenSize();
    std::erase_if(spots, [&](Vec2 spot) { return !Rect{0, 0, screen.x, screen.y}.contains(spot); });
    // Guarantees at least one spot to the callers, which take the front without asking.
    if (spots.empty()) throw Error("{} is not on the screen", target.path());
    return spots;
}

Vec2 uncoveredSpot(const Object& target, const Object* carried) {
    const std::vector<Vec2> spots = screenSpots(target);
    std::optional<Vec2> onBusyPart;
    for (Vec2 spot : spots) {
        const Ref<Object> met = pointerHitAt(spot).object;
        // What is being carried hides the target from the pointer, so meeting it is as good as
        // meeting the target.
        if (met && carried && met->isWithin(*carried)) return spot;
        if (!met || !met->isWithin(target)) continue;
        if (!keepsClicksFrom(target, *met)) return spot;
        // Only the first such spot is kept, as second best: a later one that no inner handler
        // claims still wins.
        if (!onBusyPart) onBusyPart = spot;
    }
    if (onBusyPart) return *onBusyPart;

    const Ref<Object> met = pointerHitAt(spots.front()).object;
    throw Error("{} is covered or takes no pointer: at its place is {}", target.path(), met ? met->path() : "nothing");
}
