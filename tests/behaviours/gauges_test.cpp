/*
 * Checks that indicator components turn a value into the right figure, angle, text or image
 * offset. Most cases build one gauge in an empty launch, send it a value and read a field; the
 * last test links two drums, where a value is handed on from one to the other.
 */
#include "support/scene_test.h"

namespace {

class Gauges : public SceneTest {};

TEST_F(Gauges, ShowTheirFiguresAlsoAfterBeingEnabledAgain) {
    // CompassBar, for example, maps 90 to a window offset of 0.25, a quarter of a full turn, and
    // shows -90 as 270.
    const struct {
        std::string gauge, value, field, expected;
    } cases[] = {
        {"ArrowIndicator: {arrow: .}", "200", "ArrowIndicator.currentX", "near 115"},
        {"ArrowIndicator: {valueFactor: 2}", "10", "ArrowIndicator.currentX", "near 23"},
        {"CompassBar: {rawImg: .}", "90", "RawImage.window.x", "near 0.25"},
        {"CompassBar: {headingTxt: .}", "-90", "Text.text", "has 270"},
        {"NeedleIndicator: {needle: .}", "0.5", "NeedleIndicator.currentAngle", "near 45"},
        {"NeedleIndicator: {valueTxt: .}", "-12", "Text.text", "has -012"},
        {"PointerIndicator: {pointer: .}", "0.25", "PointerIndicator.currentAngle", "near -90"},
        {"PointerIndicator: {isActive: false}", "1", "PointerIndicator.currentAngle", "near 0"},
        {"RollDigitIndicator: {rawImg: .}", "19.5", "RawImage.window.y", "near 0.9"},
        {"RollDigitIndicator: {rawImg: ., rawValue: 5}", "-3", "RawImage.window.y", "near 0.3"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.gauge);
        launch("--bare");
        load("- {name: G, components: [UiRect, Text, RawImage, " + row.gauge + "]}");
        // Switching the object off and on after the value is set shows that enabling does not
        // reset the figure.
        play("frames 1\nsend G setValue " + row.value +
             "\nset G:active false\nset G:active true\nexpect G:" + row.field + " " + row.expected);
    }
}

// Tens points back to Units from the start, but the ring closes only when Tens also passes its
// value on.
TEST_F(Gauges, ADrumDragsTheNextAndALoopEndsWithAnError) {
    load(R"(
- {name: Units, components: [RollDigitIndicator: {continuousMode: true, sendValueToNext: true, sendRaw: true, nextDigit: /Tens}]}
- {name: Tens, components: [RawImage, RollDigitIndicator: {rawImg: ., factor: 0.1, nextDigit: /Units}]})");
    play(
        "send Units setValue 19.5\nexpect Tens:RawImage.window.y near 0.15\nset "
        "Tens:RollDigitIndicator.sendValueToNext true");
    // With the ring closed, one more value must end in a reported error and not in endless
    // passing.
    object("Units").send("setValue", 1);
    expectError("loops back");
}

}  // namespace
