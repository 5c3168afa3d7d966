/*
 * Works out how many screen pixels a canvas unit covers and fits the canvas object to the screen
 * with it. The scale is derived from the current screen size on each call, so there is no stored
 * copy to keep up to date. On waking, a canvas joins the stack that draws it and has its elements
 * laid out.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/platform/platform.h"
#include "engine/scene/describe/type.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/pointer/pointer_router.h"
#include "engine/ui/ui_rect.h"

namespace engine {

namespace {
constexpr float smallestScale = 0.001f;
}

const Canvas* Canvas::outer() const {
    return object().parent() ? object().parent()->componentAbove<Canvas>() : nullptr;
}

float Canvas::pixelsPerUnit() const {
    const Vec2 fit = Vec2(platform().screenSize()) / glm::max(referenceSize, Vec2(1));
    // The smaller ratio wins, so the whole reference size fits: 2560 by 1080 over 1280 by 720
    // gives 2 and 1.5, hence 1.5. An inner canvas multiplies the outer one's result instead.
    return std::max(smallestScale, scaleFactor * (outer() ? outer()->pixelsPerUnit() : std::min(fit.x, fit.y)));
}

Rect Canvas::rect() const {
    const Vec2 size = Vec2(platform().screenSize()) / pixelsPerUnit();
    return {-size.x / 2, -size.y / 2, size.x, size.y};
}

Rect Canvas::place() {
    Object& root = object();
    const Vec3 inherited = root.parent() ? root.parent()->worldScale() : Vec3(1);
    // Divides out what the parents contribute: 1.5 pixels a unit under a parent scaled by 3 leaves
    // a local scale of 0.5.
    const Vec3 scale = pixelsPerUnit() / glm::max(inherited, Vec3(smallestScale));
    const Vec3 middle(Vec2(platform().screenSize()) / 2.0f, 0);
    if (root.localScale() != scale) root.setLocalScale(scale);
    if (root.position() != middle) root.setPosition(middle);
    // Under a turned parent it would be seen edge-on.
    const Quat upright = root.parent() ? glm::inverse(root.parent()->rotation()) : Quat();
    if (root.localRotation() != upright) root.setLocalRotation(upright);
    return rect();
}

void Canvas::onWake() {
    world().system<CanvasStack>().add(*this);
    world().system<PointerRouter>();
    // Hidden elements too: the game may read or move them before it shows them.
    layOut(object(), Search::All);
}

void Canvas::describe(Type<Canvas>& type) {
    type.members<&Canvas::sortingOrder, &Canvas::referenceSize, &Canvas::scaleFactor>();
}

void CanvasGroup::describe(Type<CanvasGroup>& type) {
    type.members<&CanvasGroup::alpha, &CanvasGroup::interactable, &CanvasGroup::blocksPointer>();
}

void Mask::describe(Type<Mask>& type) {
    type.members<&Mask::showGraphic>();
}

}  // namespace engine
