#pragma once

#include <string>

#include "engine/render/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace engine {

/// Lines of text in the rectangle of its object. `TextStyle` explains the settings.
class Text : public Graphic, public UiContent {
public:
    Text() { blocksPointer = false; }

    std::string text;
    float size = 20;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    bool wrap = true;
    float minSize = 0;
    float lineSpacing = 1;
    float letterSpacing = 0;
    Insets padding;
    Color shadow{0, 0, 0, 0};  ///< Keeps it readable over the game's picture.

    /// The height that the whole text needs at the rectangle's present width.
    float preferredHeight() const;
    /// The size that it was last drawn at: `size`, or what it shrank to.
    float shownSize() const { return layout.size; }

    float contentWidth() const override;
    float contentHeight(float width) const override;
    void draw(Brush& brush, Rect rect) override;

    static void describe(Type<Text>& type);

private:
    /// What a kept result was worked out from.
    struct Request {
        std::string text;
        TextStyle style;
        Rect box;
        float pixelsPerUnit = 0;

        bool operator==(const Request&) const = default;
    };
    struct Measure {
        Request request;
        Vec2 extent;
    };

    TextStyle style() const { return {size, bold, align, wrap, minSize, lineSpacing, letterSpacing}; }
    Vec2 measure(Measure& kept, float width) const;

    mutable Measure unwrapped, wrapped;
    Request laidOut;
    TextLayout layout;
};

}  // namespace engine
