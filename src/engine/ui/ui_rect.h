#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

/// Room at the four sides. Scene files write one number, `[sides, topAndBottom]` or `[left, bottom, right, top]`.
struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;

    Vec2 total() const { return {left + right, bottom + top}; }
    Rect inside(Rect rect) const;

    static Insets fromData(const Data& data);
};

/// The part of its parent that an element hangs on, in fractions from the bottom left. Along an axis on which `min`
/// and `max` differ, the element stretches. Scene files write a preset's name, `[x, y]` or `[minX, minY, maxX, maxY]`.
struct Anchor {
    Vec2 min{0.5f}, max{0.5f};

    static Anchor fromData(const Data& data);
};

/// Something that has a natural size, which an element can fit itself to.
class UiContent {
public:
    virtual float contentWidth() const = 0;
    virtual float contentHeight(float width) const = 0;

protected:
    ~UiContent() = default;
};

/// The rectangle of an interface element, in canvas units. An object without one covers its parent.
///
/// The object stands at the rectangle's pivot, so its world position is in screen pixels. Moving, turning or scaling
/// the object does the same to the element, and `at` follows.
class UiRect : public Component {
public:
    enum class Fit { None, Width, Height, Both };

    Anchor anchor;
    Insets margin;                ///< Taken off the parent's rectangle before anchoring.
    Vec2 size{100};               ///< Counts along an axis that neither stretches nor fits.
    float touchWidth = 0;         ///< The least width on a touch screen, where a finger has to find it.
    float touchHeight = 0;        ///< The least height on a touch screen.
    std::optional<Vec2> touchAt;  ///< The anchored position on a touch screen, where it differs from the others'.
    std::optional<Vec2> pivot;    ///< In fractions of the rectangle; the middle of the anchor when empty.
    Fit fit = Fit::None;          ///< Takes the size of the text or the layout on its object.
    float grow = 0;               ///< Its share of the spare room in a row or a column.

    /// From the anchor to the pivot: the anchored position.
    Vec2 at() const;
    void setAt(Vec2 position);

    /// In the object's own space, so the pivot is at (0, 0).
    Rect rect() const;

    /// The size that it asks a layout for.
    float ownWidth() const;
    float ownHeight(float width) const;
    /// A layout's way to overrule anchor and size with a place in the parent's space.
    void assign(std::optional<Rect> place) { assigned = place; }
    /// Moves the object to where it belongs in the parent's rectangle and returns `rect()`.
    Rect place(Rect parent);
    Rect rectIn(Rect parent) const;

    static void describe(Type<UiRect>& type);

private:
    void onEnable() override;

    Vec2 sizeHere() const;
    static bool onTouchScreen();
    Vec2 pivotFraction() const { return pivot.value_or((anchor.min + anchor.max) / 2.0f); }
    Vec2 anchorPoint(Rect parent) const;
    bool movedByGame() const { return Vec2(object().localPosition()) != placedAt; }

    Vec2 offset;
    Vec2 placedAt;  ///< The local position that `place` last gave the object.
    bool placed = false;
    std::optional<Rect> assigned;
};

/// The rectangle of any object under a canvas, in its own space.
Rect rectOf(const Object& element);
/// The upright box around that rectangle, in screen pixels.
Rect screenRectOf(const Object& element);
Rect screenRectOf(const Object& element, Rect local);
/// A point on the screen in the element's own space.
Vec2 screenToElement(const Object& element, Vec2 screenPoint);

/// Places `element` and what is under it. It happens by itself when an element is enabled, and once in every frame.
void layOut(Object& element, Search search = Search::Active);

}  // namespace engine
