/*
 * Works out the rectangles of interface elements and moves their objects to match. `layOut` goes
 * down the tree: each element turns its parent's rectangle into its own, and an enabled layout
 * first assigns places to its children. `rectOf` goes the other way, climbing through the parents
 * until a `UiRect` or a canvas can answer. A `UiRect` keeps its offset from the anchor and the
 * position it last gave its object, and a difference between that position and the present one
 * shows that something else moved the object.
 */
#include "engine/ui/ui_rect.h"

#include <algorithm>

#include "engine/platform/platform.h"
#include "engine/scene/describe/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace engine {

namespace {

struct AnchorPreset {
    std::string_view name;
    Anchor anchor;
};

// Each entry gives `min`, then `max`. Equal values pin that axis to a point and different ones
// stretch it, so "TopEdge" spans the width at height 1. An unknown name is answered with these
// names in this order.
const AnchorPreset anchorPresets[] = {
    {"TopLeft", {{0, 1}, {0, 1}}},
    {"Top", {{0.5f, 1}, {0.5f, 1}}},
    {"TopRight", {{1, 1}, {1, 1}}},
    {"Left", {{0, 0.5f}, {0, 0.5f}}},
    {"Centre", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"Right", {{1, 0.5f}, {1, 0.5f}}},
    {"BottomLeft", {{0, 0}, {0, 0}}},
    {"Bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"BottomRight", {{1, 0}, {1, 0}}},
    {"Fill", {{0, 0}, {1, 1}}},
    {"TopEdge", {{0, 1}, {1, 1}}},
    {"BottomEdge", {{0, 0}, {1, 0}}},
    {"LeftEdge", {{0, 0}, {0, 1}}},
    {"RightEdge", {{1, 0}, {1, 1}}},
    {"Across", {{0, 0.5f}, {1, 0.5f}}},
    {"Upright", {{0.5f, 0}, {0.5f, 1}}},
};

Rect parentRectOf(const Object& element) {
    return element.parent() ? rectOf(*element.parent()) : Rect{};
}

// A disabled layout counts as none, so the children go back to their own anchors.
Layout* layoutOn(const Object& object) {
    Layout* layout = object.component<Layout>();
    return layout && layout->enabled() ? layout : nullptr;
}

// Parents come before children, because a child's place is worked out from the rectangle passed
// down. An object with neither a `UiRect` nor a canvas passes on its parent's.
void placeTree(Object& element, Rect parentRect, bool inLayout, Search search) {
    Rect rect = parentRect;
    if (auto* own = element.component<UiRect>()) {
        // Drops a place left from a layout that no longer applies; otherwise it would go on
        // overruling the anchor.
        if (!inLayout) own->assign(std::nullopt);
        rect = own->place(parentRect);
    } else if (auto* canvas = element.component<Canvas>()) {
        rect = canvas->place();
    }
    if (element.children().empty()) return;

    Layout* layout = layoutOn(element);
    // Has to come before the loop, since `place` reads what was assigned to each child.
    if (layout) layout->arrange(rect);
    for (Object* child : element.children()) {
        if (child->active() || search == Search::All) placeTree(*child, rect, layout != nullptr, search);
    }
}

}  // namespace

Rect Insets::inside(Rect rect) const {
    // Margins wider than the rectangle leave a size of 0, never a negative one: 10 wide with 8
    // left and 6 right gives width 0, starting 8 in.
    const Vec2 size = glm::max(rect.size() - total(), Vec2(0));
    return {rect.x + left, rect.y + bottom, size.x, size.y};
}

Insets Insets::fromData(const Data& data) {
    if (data.isScalar()) return {data.number(), data.number(), data.number(), data.number()};
    const std::vector<Data>& sides = data.list();
    if (sides.size() != 2 && sides.size() != 4) data.fail("expected one, two or four numbers");
    // With two numbers, `2 % 2` is 0 and `back()` is the second, so `[8, 4]` becomes left 8,
    // bottom 4, right 8, top 4. With four, the same expressions pick the third and the fourth.
    return {sides[0].number(), sides[1].number(), sides[2 % sides.size()].number(), sides.back().number()};
}

Anchor Anchor::fromData(const Data& data) {
    if (data.isScalar()) {
        std::string names;
        for (const AnchorPreset& preset : anchorPresets) {
            if (preset.name == data.text()) return preset.anchor;
            names += fmt::format(" {}", preset.name);
        }
        data.fail(fmt::format("'{}' is none of the anchors:{}", data.text(), names));
    }
    const std::vector<Data>& parts = data.list();
    if (parts.size() != 2 && parts.size() != 4) data.fail("expected an anchor's name, or two or four numbers");
    // Two numbers serve as both corners, so `[0.5, 1]` is a point that stretches along neither
    // axis.
    return {{parts[0].number(), parts[1].number()}, {parts[2 % parts.size()].number(), parts.back().number()}};
}

// After the object was moved from outside, `offset` is out of date until the next `place`, so the
// answer is worked back from the local position.
Vec2 UiRect::at() const {
    if (!placed || !movedByGame()) return offset;
    return Vec2(object().localPosition()) - anchorPoint(parentRectOf(object()));
}

void UiRect::setAt(Vec2 position) {
    offset = position;
    // Makes the present position count as placed by us. Otherwise `place` would see a move and
    // overwrite the new offset with the old position.
    placedAt = object().localPosition();
    if (placed) place(parentRectOf(object()));
}

Rect UiRect::rect() const {
    return rectIn(parentRectOf(object()));
}

float UiRect::ownWidth() const {
    const auto* content = fit == Fit::Width || fit == Fit::Both ? object().component<UiContent>() : nullptr;
    return content ? content->contentWidth() : sizeHere().x;
}

// The width is passed in because the height of wrapped content depends on it.
float UiRect::ownHeight(float width) const {
    const auto* content = fit == Fit::Height || fit == Fit::Both ? object().component<UiContent>() : nullptr;
    return content ? content->contentHeight(width) : sizeHere().y;
}

Vec2 UiRect::sizeHere() const {
    return onTouchScreen() ? glm::max(size, Vec2(touchWidth, touchHeight)) : size;
}

bool UiRect::onTouchScreen() {
    return platform().info.kind == PlatformKind::Touch;
}

// Takes the same fraction of the anchored part as the pivot takes of the element. Thus a stretched
// element with offset 0 covers its part exactly: 200 wide with pivot 0.25, the point is 50 in and
// the left edge lies 50 before it.
Vec2 UiRect::anchorPoint(Rect parent) const {
    const Rect area = margin.inside(parent);
    return area.min() + area.size() * glm::mix(anchor.min, anchor.max, pivotFraction());
}

Rect UiRect::rectIn(Rect parent) const {
    // Along a pinned axis `max - min` is 0, and the element's own size replaces it below. Width
    // comes first because `ownHeight` needs it.
    Vec2 extent = assigned ? assigned->size() : margin.inside(parent).size() * (anchor.max - anchor.min);
    if (!assigned && anchor.min.x == anchor.max.x) extent.x = ownWidth();
    if (!assigned && anchor.min.y == anchor.max.y) extent.y = ownHeight(extent.x);
    const Vec2 corner = -extent * pivotFraction();
    return {corner.x, corner.y, extent.x, extent.y};
}

Rect UiRect::place(Rect parent) {
    // Taken once, so that the game or a player can move the element on from there.
    if (!placed && touchAt && onTouchScreen()) offset = *touchAt;
    const Rect own = rectIn(parent);
    const Vec3 local = object().localPosition();
    // An assigned place wins over a move from outside. With `x` 10, width 100 and pivot 0.5, `own`
    // starts at -50, so the object goes to 60.
    if (assigned) {
        placedAt = assigned->min() - own.min();
    } else if (movedByGame()) {
        placedAt = local;
        // Turns the move into an offset, so it outlasts a change of the parent: moved to 450 with
        // the anchor at 400 gives 50, and an anchor at 500 later puts it at 550.
        offset = placedAt - anchorPoint(parent);
    } else {
        placedAt = anchorPoint(parent) + offset;
    }
    // `placedAt` is new by now, so this asks whether the object still has to move. Depth is left
    // as it was.
    if (movedByGame()) object().setLocalPosition({placedAt, local.z});
    placed = true;
    return own;
}

void UiRect::onEnable() {
    layOut(object());
}

void UiRect::describe(Type<UiRect>& type) {
    type.members<&UiRect::anchor, &UiRect::margin, &UiRect::size, &UiRect::touchWidth, &UiRect::touchHeight,
                 &UiRect::touchAt, &UiRect::pivot, &UiRect::fit, &UiRect::grow>();
    type.property<&UiRect::at, &UiRect::setAt>().property<&UiRect::rect>();
}

// Nothing is cached: a `UiRect` asks for its parent's rectangle in turn, so the cost grows with
// the depth of the tree.
Rect rectOf(const Object& element) {
    if (const auto* own = element.component<UiRect>()) return own->rect();
    if (const auto* canvas = element.component<Canvas>()) return canvas->rect();
    return parentRectOf(element);
}

Rect screenRectOf(const Object& element) {
    return screenRectOf(element, rectOf(element));
}

Rect screenRectOf(const Object& element, Rect local) {
    const Bounds box = Bounds{{local.min(), 0}, {local.max(), 0}}.transformed(element.matrix());
    return {box.min.x, box.min.y, box.size().x, box.size().y};
}

// Undoes position, turning and scale in the plane and ignores depth. For an element at (100, 50)
// with scale 2, the point (140, 70) becomes (20, 10). A scale of 0 has no inverse.
Vec2 screenToElement(const Object& element, Vec2 screenPoint) {
    const Mat4& matrix = element.matrix();
    return glm::inverse(glm::mat2(Vec2(matrix[0]), Vec2(matrix[1]))) * (screenPoint - Vec2(matrix[3]));
}

void layOut(Object& element, Search search) {
    const Rect parentRect = parentRectOf(element);
    Layout* layout = element.parent() ? layoutOn(*element.parent()) : nullptr;
    // Starting below a layout, the element's assigned place is renewed first, and `placeTree` is
    // told to keep it.
    if (layout) layout->arrange(parentRect);
    placeTree(element, parentRect, layout != nullptr, search);
}

}  // namespace engine
