/*
 * Draws the canvases and finds the element under a screen point, with one walk serving both.
 * `visitGraphics` goes from the backmost canvas to the front one and down each tree, handing on
 * rectangle, clip, alpha and locks, so what is visited later lies on top. `run` has the trees laid
 * out after the late frame, and `paint` is reached through the overlay callback of the graphics.
 */
#include "engine/ui/canvas_stack.h"

#include <algorithm>

#include "engine/render/font.h"
#include "engine/render/graphics.h"
#include "engine/ui/brush.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widgets/widget.h"

namespace engine {

namespace {

/// What an element gets from itself and from those above it.
struct Surroundings {
    Rect rect;
    std::optional<Rect> clip;
    float alpha = 1;
    bool blocksPointer = true;
    bool groupsInteractable = true;
};

using GraphicVisitor = FunctionRef<void(Graphic&, const Surroundings&)>;

Rect overlap(Rect a, Rect b) {
    const Vec2 corner = glm::max(a.min(), b.min());
    // Rectangles that do not meet give a size of zero, never a negative one.
    const Vec2 size = glm::max(glm::min(a.max(), b.max()) - corner, Vec2(0));
    return {corner.x, corner.y, size.x, size.y};
}

template <class T>
T* enabledOn(const Object& object) {
    T* found = object.component<T>();
    return found && found->enabled() ? found : nullptr;
}

void takeOwnSettings(const Object& element, Surroundings& here) {
    if (const auto* own = element.component<UiRect>()) here.rect = own->rectIn(here.rect);
    if (const auto* group = enabledOn<CanvasGroup>(element)) {
        here.alpha *= clamp01(group->alpha);
        here.blocksPointer &= group->blocksPointer;
        here.groupsInteractable &= group->interactable;
    }
    // Comes after the group, so a group on the same object already locks the widget. The fade is
    // passed on to the children as well.
    if (const auto* widget = enabledOn<Widget>(element); widget && !(widget->interactable && here.groupsInteractable))
        here.alpha *= widget->lockedAlpha;
}

/// Visits the graphics of one canvas in the order of drawing.
void visitGraphics(const Object& element, Surroundings here, GraphicVisitor visit) {
    takeOwnSettings(element, here);
    const Mask* mask = enabledOn<Mask>(element);

    Surroundings own = here;
    // Still visited, so an unseen mask graphic can catch the pointer.
    if (mask && !mask->showGraphic) own.alpha = 0;
    for (Component* component : element.components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component); graphic && graphic->enabled()) visit(*graphic, own);
    }

    // Set after the object's own graphics, which are therefore not cut by its own mask. A mask
    // inside another narrows the clip to what both show.
    if (mask) {
        const Rect window = screenRectOf(element, here.rect);
        here.clip = here.clip ? overlap(*here.clip, window) : window;
    }
    for (const Object* child : element.children()) {
        // Canvases further down are left out, as they have their own turn in the list.
        if (child->active() && !child->component<Canvas>()) visitGraphics(*child, here, visit);
    }
}

void visitGraphics(const std::vector<Canvas*>& canvases, GraphicVisitor visit) {
    // Each canvas starts without a clip and at full alpha, whatever lies above it.
    for (const Canvas* canvas : canvases) visitGraphics(canvas->object(), {.rect = canvas->rect()}, visit);
}

}  // namespace

CanvasStack::CanvasStack() {
    graphics().fillOverlay = [this](Overlay& overlay) { paint(overlay); };
}

void CanvasStack::add(Canvas& canvas) {
    std::erase_if(canvases, [](const Ref<Canvas>& known) { return !known; });
    canvases.emplace_back(canvas);
}

std::vector<Canvas*> CanvasStack::backToFront() const {
    std::vector<Canvas*> shown;
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas && canvas->activeAndEnabled()) shown.push_back(canvas.get());
    }
    // Stable, so canvases of equal order keep the order in which they were added.
    std::stable_sort(shown.begin(), shown.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return shown;
}

void CanvasStack::run(Stage stage) {
    if (stage != Stage::AfterLateFrame) return;
    for (Canvas* canvas : backToFront()) {
        if (!canvas->outer()) guarded(*canvas, "layout", [&] { layOut(canvas->object()); });
    }
}

void CanvasStack::paint(Overlay& overlay) const {
    auto paintAll = [&] {
        visitGraphics(backToFront(), [&](Graphic& graphic, const Surroundings& here) {
            const Vec4 color = graphic.color.vec() * graphic.tint.vec() * Vec4(1, 1, 1, here.alpha);
            if (!(color.a > 0)) return;
            Brush brush(overlay, graphic.object().matrix(), color, here.clip);
            guarded(graphic, "drawing", [&] { graphic.draw(brush, here.rect); });
        });
    };
    // Marks where this call began; a second pass must replace just its own quads.
    const std::size_t before = overlay.size();
    const int generation = glyphAtlas().generation;
    paintAll();
    if (generation == glyphAtlas().generation) return;
    // The glyph atlas ran full on the way, and the letters painted before that are no longer in it.
    overlay.resize(before);
    paintAll();
}

Object* CanvasStack::elementAt(Vec2 screenPoint) const {
    Object* topmost = nullptr;
    visitGraphics(backToFront(), [&](Graphic& graphic, const Surroundings& here) {
        if (!graphic.blocksPointer || !here.blocksPointer || (here.clip && !here.clip->contains(screenPoint))) return;
        // Later hits replace earlier ones, which leaves the topmost.
        if (here.rect.contains(screenToElement(graphic.object(), screenPoint))) topmost = &graphic.object();
    });
    return topmost;
}

}  // namespace engine
