#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The root of a tree of interface elements. It covers the screen, scaled so that the reference size just fits.
/// One inside another is drawn by its own order and escapes the other's masks.
class Canvas : public Component {
public:
    int sortingOrder = 0;  ///< Higher ones are drawn later and meet the pointer first.
    Vec2 referenceSize{1280, 720};
    float scaleFactor = 1;  ///< On top of the scale that fits the screen.

    const Canvas* outer() const;  ///< The canvas that this one is inside, if any.
    float pixelsPerUnit() const;
    Rect rect() const;  ///< In canvas units, about the middle of the screen.
    /// Moves and scales the object so that world space under it is screen pixels, and returns `rect()`.
    Rect place();

    static void describe(Type<Canvas>& type);

private:
    void onWake() override;
};

/// Fades or locks its object and everything under it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;

    static void describe(Type<CanvasGroup>& type);
};

/// Hides what its children draw outside its rectangle, from the eye and from the pointer.
class Mask : public Component {
public:
    bool showGraphic = true;  ///< Whether the image on its own object is drawn.

    static void describe(Type<Mask>& type);
};

}  // namespace engine
