#pragma once

#include "engine/render/font.h"
#include "engine/ui/ui_rect.h"

namespace engine {

/// Places its object's active children in their order. A child without a `UiRect` is left to cover the whole.
class Layout : public Component, public UiContent {
public:
    Insets padding;
    float spacing = 8;
    TextAlign align = TextAlign::TopLeft;  ///< Where the children sit when there is room to spare.

    virtual void arrange(Rect rect) = 0;

    static void describe(Type<Layout>& type);

protected:
    std::vector<UiRect*> items() const;
    float gapsBetween(std::size_t count) const { return count > 1 ? spacing * (count - 1) : 0; }
};

class ColumnLayout : public Layout {
public:
    bool stretch = true;  ///< Children are as wide as the column.

    float contentWidth() const override;
    float contentHeight(float width) const override;
    void arrange(Rect rect) override;

    static void describe(Type<ColumnLayout>& type);

private:
    float widthOf(const UiRect& item, float room) const { return stretch ? room : item.ownWidth(); }
    std::vector<float> heightsOf(const std::vector<UiRect*>& column, float room) const;
};

class RowLayout : public Layout {
public:
    bool stretch = true;  ///< Children are as tall as the row.

    float contentWidth() const override;
    float contentHeight(float width) const override;
    void arrange(Rect rect) override;

    static void describe(Type<RowLayout>& type);

private:
    std::vector<float> widthsOf(const std::vector<UiRect*>& row, float room) const;
};

/// Cells of one size, filled row by row from the top.
class GridLayout : public Layout {
public:
    Vec2 cellSize{100};
    Vec2 touchCellSize{0};  ///< The least cell on a touch screen, where a finger has to find each.
    int columns = 0;        ///< 0 for as many as fit.

    float contentWidth() const override;
    float contentHeight(float width) const override;
    void arrange(Rect rect) override;

    static void describe(Type<GridLayout>& type);

private:
    /// Columns and rows.
    Vec2i shape(int count, float room) const;
    Vec2 extentOf(Vec2i cells) const;
    Vec2 cellHere() const;
};

}  // namespace engine
