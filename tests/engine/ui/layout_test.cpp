/*
 * Checks where UI elements land on the screen, in pixels from the bottom left. The canvas counts
 * as 720 units high, so in a window of 1080 pixels a unit is 1.5 pixels in both directions. After
 * a change to a parent or a text, frames() has to run before the check, so that the layout catches
 * up.
 */
#include "engine/ui/layout.h"

#include "engine/ui/text.h"
#include "support/scene_test.h"

using namespace engine;

namespace {

class LayoutTest : public SceneTest {
protected:
    void expectOnScreen(const std::string& name, Rect expected) {
        const Rect found = screenRectOf(object(name));
        // The errors of corner and size are added, so together they must stay under a hundredth of
        // a pixel.
        EXPECT_LT(glm::distance(found.min(), expected.min()) + glm::distance(found.size(), expected.size()), 0.01)
            << fmt::format("{} is at {} {}, {} by {}", name, found.x, found.y, found.width, found.height);
    }
};

TEST_F(LayoutTest, AnchorsHoldOnAScreenOfAnotherShapeFromTheMomentOfWaking) {
    launch("--bare --window 2340x1080");
    load(R"(
- name: Canvas
  components: [Canvas: {}]
  children:
    - {name: Corner, components: [UiRect: {anchor: TopRight, at: [-10, -20], size: [100, 40]}]}
    - {name: Bar, components: [UiRect: {anchor: BottomEdge, margin: [20, 10], size: [0, 40]}]}
    - {name: Hidden, active: false, components: [UiRect: {anchor: Left, size: [100, 40]}]}
    - {name: Cover}
)");
    // Corner ends 10 * 1.5 = 15 pixels before the right edge and is 150 wide: 2340 - 15 - 150 =
    // 2175. Hidden is placed although it is inactive, and Cover, which gives no UiRect, fills the
    // canvas.
    expectOnScreen("Corner", {2175, 990, 150, 60});
    expectOnScreen("Bar", {30, 15, 2280, 60});
    expectOnScreen("Hidden", {0, 510, 150, 60});
    expectOnScreen("Cover", {0, 0, 2340, 1080});
}

TEST_F(LayoutTest, AnElementThatTheGameMovesStaysThereAndIsAnchoredAnew) {
    launch("--bare --window 1920x1080");
    load(R"(
- name: Canvas
  components: [Canvas: {}]
  children:
    - name: Frame
      components: [UiRect: {anchor: BottomLeft, size: [400, 400]}]
      children: [{name: Coin, active: false, components: [UiRect: {anchor: TopRight, size: [40, 40]}]}]
)");
    object("Coin").setPosition({300, 450, 0});
    // The position is in pixels and at() in units from the anchor: Frame's right edge is at 600,
    // and 300 - 600 = -300 pixels make -200 units.
    EXPECT_LT(glm::distance(get<UiRect>("Coin").at(), Vec2(-200, -100)), 0.01);
    object("Coin").setActive(true);
    frames(2);
    expectOnScreen("Coin", {240, 390, 60, 60});

    get<UiRect>("Frame").size.x = 500;
    frames();
    // Frame's right edge is now at 500 * 1.5 = 750, and Coin keeps its distance: 750 - 300 - 60 =
    // 390.
    expectOnScreen("Coin", {390, 390, 60, 60});

    get<UiRect>("Coin").setAt({0, 0});
    expectOnScreen("Coin", {690, 540, 60, 60});
}

TEST_F(LayoutTest, NestedLayoutsFitTheirActiveChildren) {
    load(R"(
- name: Canvas
  components: [Canvas: {}]
  children:
    - name: Column
      components: [UiRect: {anchor: TopLeft, size: [220, 0], fit: Height}, ColumnLayout: {padding: 10, spacing: 5}]
      children:
        - {name: Words, components: [UiRect: {fit: Height}, Text: {text: Uma linha}]}
        - {name: Absent, active: false, components: [UiRect: {}]}
        - name: Row
          components: [UiRect: {size: [0, 30]}, RowLayout: {spacing: 10}]
          children:
            - {name: Fixed, components: [UiRect: {size: [50, 0]}]}
            - {name: Growing, components: [UiRect: {grow: 1}]}
        - name: Grid
          components: [UiRect: {fit: Height}, GridLayout: {cellSize: [95, 20], spacing: 10}]
          children: [{name: A, components: [UiRect: {}]}, {name: B, components: [UiRect: {}]}, {name: C, components: [UiRect: {}]}]
)");
    const float line = get<Text>("Words").preferredHeight();
    get<Text>("Words").text = "Uma linha que não cabe numa só";
    frames();
    // From the top: padding 10, two lines of text, spacing 5 and the row's own 30. Absent adds
    // neither height nor spacing.
    const float rowBottom = 720 - 10 - 2 * line - 5 - 30;
    // The padding leaves 200 units of width. Fixed takes 50 and the spacing 10, so 140 remain from
    // x = 70; in the grid two cells of 95 and a gap of 10 fill the 200, which sends C to a second
    // row.
    expectOnScreen("Growing", {70, rowBottom, 140, 30});
    expectOnScreen("B", {115, rowBottom - 25, 95, 20});
    expectOnScreen("C", {10, rowBottom - 55, 95, 20});
    expectOnScreen("Column", {0, rowBottom - 65, 220, 720 - rowBottom + 65});
}

}  // namespace
