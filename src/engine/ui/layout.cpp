/*
 * Measures and places the children of an object as a column, a row or a grid. `contentWidth` and
 * `contentHeight` tell what the children need with gaps and padding, and `arrange` gives each
 * child its rectangle through `assign`. Measuring and arranging go through the same helpers, so a
 * change to one of these reaches both. Y grows upwards, so whatever is filled from the top counts
 * down.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <numeric>

#include "engine/platform/platform.h"
#include "engine/scene/describe/type.h"

namespace engine {

namespace {

// Keeps a small rounding error in the room from costing a grid its last column when the cells fit
// exactly.
constexpr float fitTolerance = 0.01f;

float sum(const std::vector<float>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f);
}

/// Hands what `lengths` leave of `room` to the items that grow, or takes from them what is lacking.
void shareSpareRoom(const std::vector<UiRect*>& items, std::vector<float>& lengths, float room) {
    // With 300 of room, lengths of 100 and 100 and a `grow` of 1 and 3, the spare 100 makes them
    // 125 and 175. With 160 of room, the lacking 40 makes them 90 and 70.
    const float spare = room - sum(lengths);
    float shares = 0;
    for (const UiRect* item : items) shares += item->grow;
    // Where no item grows, the lengths stay as they are, even if they overflow the room. This also
    // keeps the division below from meeting zero.
    if (shares <= 0) return;
    for (std::size_t i = 0; i < items.size(); ++i)
        lengths[i] = std::max(0.0f, lengths[i] + spare * items[i]->grow / shares);
}

/// The bottom-left corner of something of `size` that is aligned in `area`.
Vec2 alignedCorner(Rect area, Vec2 size, TextAlign align) {
    // The fraction applies to the room left over: at 0.5, something 100 wide in an area of 300
    // starts 100 from the left. If it is larger than the area, the leftover is negative and it
    // sticks out.
    return area.min() + (area.size() - size) * alignmentFraction(align);
}

}  // namespace

std::vector<UiRect*> Layout::items() const {
    std::vector<UiRect*> found;
    for (const Object* child : object().children()) {
        if (UiRect* item = child->active() ? child->component<UiRect>() : nullptr) found.push_back(item);
    }
    return found;
}

void Layout::describe(Type<Layout>& type) {
    type.members<&Layout::padding, &Layout::spacing, &Layout::align>();
}

float ColumnLayout::contentWidth() const {
    float widest = 0;
    for (const UiRect* item : items()) widest = std::max(widest, item->ownWidth());
    return widest + padding.total().x;
}

float ColumnLayout::contentHeight(float width) const {
    // Heights can depend on widths, so the padding comes off first: the items are measured at the
    // same width that `arrange` gives them.
    const std::vector<UiRect*> column = items();
    return sum(heightsOf(column, width - padding.total().x)) + gapsBetween(column.size()) + padding.total().y;
}

std::vector<float> ColumnLayout::heightsOf(const std::vector<UiRect*>& column, float room) const {
    std::vector<float> heights;
    for (const UiRect* item : column) heights.push_back(item->ownHeight(widthOf(*item, room)));
    return heights;
}

void ColumnLayout::arrange(Rect rect) {
    const Rect area = padding.inside(rect);
    const std::vector<UiRect*> column = items();
    std::vector<float> heights = heightsOf(column, area.width);
    // The gaps come off first, since only what remains can go to the items.
    shareSpareRoom(column, heights, area.height - gapsBetween(column.size()));

    // Summed again, because the sharing has changed the heights.
    const float total = sum(heights) + gapsBetween(column.size());
    // The aligned corner is the bottom of the whole block, and adding `total` leads to its top,
    // from where the children go down.
    float top = alignedCorner(area, {0, total}, align).y + total;
    for (std::size_t i = 0; i < column.size(); ++i) {
        const float width = widthOf(*column[i], area.width);
        // Across the column each child is aligned by itself, so narrow and wide ones can share a
        // centre or an edge.
        column[i]->assign(Rect{alignedCorner(area, {width, 0}, align).x, top - heights[i], width, heights[i]});
        top -= heights[i] + spacing;
    }
}

void ColumnLayout::describe(Type<ColumnLayout>& type) {
    type.base<Layout>().members<&ColumnLayout::stretch>();
}

float RowLayout::contentWidth() const {
    const std::vector<UiRect*> row = items();
    float width = gapsBetween(row.size()) + padding.total().x;
    for (const UiRect* item : row) width += item->ownWidth();
    return width;
}

float RowLayout::contentHeight(float width) const {
    const std::vector<UiRect*> row = items();
    // The shared-out widths count here, not the items' own: text in an item that grows may need
    // fewer lines.
    const std::vector<float> widths = widthsOf(row, width - padding.total().x);
    float tallest = 0;
    for (std::size_t i = 0; i < row.size(); ++i) tallest = std::max(tallest, row[i]->ownHeight(widths[i]));
    return tallest + padding.total().y;
}

std::vector<float> RowLayout::widthsOf(const std::vector<UiRect*>& row, float room) const {
    std::vector<float> widths;
    for (const UiRect* item : row) widths.push_back(item->ownWidth());
    shareSpareRoom(row, widths, room - gapsBetween(row.size()));
    return widths;
}

void RowLayout::arrange(Rect rect) {
    const Rect area = padding.inside(rect);
    const std::vector<UiRect*> row = items();
    const std::vector<float> widths = widthsOf(row, area.width);

    // Along the row the children are aligned as one block; across it, each by itself.
    float left = alignedCorner(area, {sum(widths) + gapsBetween(row.size()), 0}, align).x;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const float height = stretch ? area.height : row[i]->ownHeight(widths[i]);
        row[i]->assign(Rect{left, alignedCorner(area, {0, height}, align).y, widths[i], height});
        left += widths[i] + spacing;
    }
}

void RowLayout::describe(Type<RowLayout>& type) {
    type.base<Layout>().members<&RowLayout::stretch>();
}

Vec2 GridLayout::cellHere() const {
    return platform().info.kind == PlatformKind::Touch ? glm::max(cellSize, touchCellSize) : cellSize;
}

Vec2i GridLayout::shape(int count, float room) const {
    // Some n cells need n widths but only n - 1 gaps, so one more gap is added to the room. Cells
    // of 100 with a spacing of 8 in a room of 316 give 324.01 / 108, hence 3. The lower limit of 1
    // keeps the divisor above zero.
    const float fitting = std::floor((room + spacing + fitTolerance) / std::max(1.0f, cellHere().x + spacing));
    // At least one column, even for an empty grid, because the rows are found by dividing by it.
    // There are no more columns than items, so a short row is aligned by the width it really
    // takes.
    const int across = std::clamp(columns > 0 ? columns : roundToInt(fitting), 1, std::max(1, count));
    // Rounds up: 7 items in 3 columns make 9 / 3 = 3 rows, and no items make none.
    return {across, (count + across - 1) / across};
}

Vec2 GridLayout::extentOf(Vec2i cells) const {
    return Vec2(cells) * cellHere() + Vec2(gapsBetween(cells.x), gapsBetween(cells.y));
}

float GridLayout::contentWidth() const {
    return extentOf(shape(items().size(), infinity)).x + padding.total().x;
}

float GridLayout::contentHeight(float width) const {
    return extentOf(shape(items().size(), width - padding.total().x)).y + padding.total().y;
}

void GridLayout::arrange(Rect rect) {
    const Rect area = padding.inside(rect);
    const std::vector<UiRect*> cells = items();
    const Vec2i grid = shape(cells.size(), area.width);
    const Vec2 origin = alignedCorner(area, extentOf(grid), align);
    const Vec2 cell = cellHere();
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        // Row 0 of the items is at the top, so the row is turned round: in a grid of 3 by 3, item
        // 0 goes to height index 2, and item 4 to column 1 at height index 1.
        const Vec2 corner = origin + Vec2(i % grid.x, grid.y - 1 - i / grid.x) * (cell + spacing);
        cells[i]->assign(Rect{corner.x, corner.y, cell.x, cell.y});
    }
}

void GridLayout::describe(Type<GridLayout>& type) {
    type.base<Layout>().members<&GridLayout::cellSize, &GridLayout::touchCellSize, &GridLayout::columns>();
}

}  // namespace engine
