/*
 * Drives UI controls both by calling their setters and by moving a pointer over a running scene,
 * then checks what they report, what state they hold and which pixels they draw. Three tests
 * launch the showroom scene and two load a small scene of their own. Change notices are gathered
 * as text in one list in the order they arrive, so a test can prove silence by finding the list
 * empty.
 */
#include "engine/render/video.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/scroll.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "support/scene_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class WidgetsTest : public SceneTest {
protected:
    void openShowroom() { launch("--bare --scene " + (testsFolder() / "scenes/showroom.yaml").string()); }

    // The fraction runs from the rectangle's minimum corner, so {0.25, 0.5} is a quarter of the
    // way along and half way up. A frame follows so that the interface has seen the pointer before
    // the next command.
    void pointAt(const std::string& name, Vec2 fraction) {
        const Rect rect = screenRectOf(object(name));
        driver().pointAt(rect.min() + rect.size() * fraction);
        frames();
    }
    // Must be called after the scene is loaded and before the step under test, since earlier
    // changes are not recorded.
    template <class Control>
    Control& watched(const std::string& name) {
        Control& control = get<Control>(name);
        control.onChange.listen(control, [this](const Value& value) { changes.push_back(value.toText()); });
        return control;
    }

    std::vector<std::string> changes;
};

TEST_F(WidgetsTest, ValuesSetFromCodeNotifyWhenTheyDifferEvenOnAPanelThatWasNeverShown) {
    load(R"(
- name: Closed
  active: false
  children:
    - {name: Toggle, template: ui/toggle, components: [Toggle: {onChange: {target: /Lamp, call: setActive}, value: true}]}
    - {name: Slider, template: ui/slider, components: [Slider: {value: 20, max: 50, wholeNumbers: true}]}
    - {name: List, template: ui/dropdown, components: [Dropdown: {value: 1, options: [a, b, c]}]}
- {name: Lamp, active: false}
)");
    // The toggle is loaded with its value at true and a target that would switch the lamp on, so a
    // dark lamp shows that loading a value does not notify.
    EXPECT_FALSE(object("Lamp").active());
    Toggle& toggle = watched<Toggle>("Toggle");
    Slider& slider = watched<Slider>("Slider");
    Dropdown& list = watched<Dropdown>("List");
    for (bool value : {true, false, false}) toggle.setValue(value);
    // 20.2 rounds to the 20 already held and stays silent, 70 is cut to 50 and notifies, and 60 is
    // cut to the same 50 and stays silent. In the list below, 9 becomes the last index 2 and -1
    // becomes 0.
    for (float value : {20.2f, 70.0f, 60.0f}) slider.setValue(value);
    for (int value : {1, 9, 2, -1}) list.setValue(value);
    EXPECT_THAT(changes, ElementsAre("false", "50", "2", "0"));
}

TEST_F(WidgetsTest, SliderAndScrollbarFollowThePointerBeyondTheirEnds) {
    openShowroom();
    pointAt("Volume/Track", {0.25f, 0.5f});
    play("hold Mouse0\nframes 1\nexpect Volume:Slider.value near 0.25");
    // The button is still down from the step before, so the pointer drags the slider while far
    // outside its track.
    play("point 1200 20\nframes 1\nrelease Mouse0\nframes 1\nexpect Progress:Slider.value == 1");

    play("click \"Keys Tab\"\nframes 1");
    pointAt("Keys/Scrollbar/Track/Handle", {0.5f, 0.9f});
    play("hold Mouse0\nframes 1\nexpect Keys/Scrollbar:Scrollbar.value == 1");
    play("point 0 0\nframes 1\nrelease Mouse0\nframes 1");
    // Dragging the handle to the corner of the screen scrolls to the end, where the content and
    // its view share the same lower edge.
    EXPECT_NEAR(screenRectOf(object("Stock")).y, screenRectOf(object("Keys")).y, 0.01);
}

TEST_F(WidgetsTest, OnlyTheLeftButtonWorksAndAGroupLocksWhatIsInIt) {
    openShowroom();
    watched<Toggle>("Sync");
    play("click Sync Mouse1");
    object("Options").add<CanvasGroup>().interactable = false;
    play("click Sync");
    EXPECT_THAT(changes, ElementsAre());
}

TEST_F(WidgetsTest, AnOpenListShieldsWhatIsBehindItAndSurvivesBeingDestroyedFromOutside) {
    openShowroom();
    Dropdown& sizes = watched<Dropdown>("Sizes");
    play("click Sizes");
    // The toggle lies behind the open list's shield, so this press may close the list but must not
    // flip the toggle.
    pointAt("Music", {0.1f, 0.5f});
    play("key Mouse0\nexpect Music:Toggle.value == true\nexpect Sizes:Dropdown.isOpen == false");

    play("click Sizes");
    // The control still believes its list is open here, so close() has to cope with a list that
    // something else has destroyed.
    object("Sizes").find(Dropdown::listName)->destroy();
    sizes.close();
    play("frames 1\nclick Sizes\nclick 1024x768\nexpect Sizes:Dropdown.isOpen == false");
    EXPECT_THAT(changes, ElementsAre());
}

TEST_F(WidgetsTest, ThePictureShowsOrderMasksFadesAndTheStateOfAButton) {
    load(R"(
- name: Canvas
  components: [Canvas: {}, Image: {color: "#000000"}]
  children:
    - name: Window
      components: [UiRect: {anchor: BottomLeft}, Image: {color: "#00ff00"}, Mask: {showGraphic: false}]
      children: [{name: Strip, components: [UiRect: {anchor: BottomLeft, size: [300, 50]}, Image: {color: "#ff0000"}]}]
    - {name: Veil, components: [UiRect: {anchor: TopLeft}, CanvasGroup: {alpha: 0.5}, Image: {}]}
    - {name: Letter, components: [UiRect: {anchor: TopRight}, Text: {text: I, size: 80, bold: true, align: Centre}]}
    - {name: Button, components: [UiRect: {}, Image: {color: "#808080"}, Button: {}]}
)");
    frames();
    const Picture picture = captureScreen();
    // Strip is 300 wide but is cut at the window's 100, so x 99 is red and x 100 is not. Row 50 is
    // just above the strip's 50 rows, and there the mask's own green must stay hidden.
    EXPECT_EQ(picture.at(99, 49).r, 255);
    EXPECT_EQ(picture.at(100, 49).r, 0);
    EXPECT_EQ(picture.at(50, 50).g, 0);
    // White at half alpha over black gives 255 * 0.5, about 128.
    EXPECT_NEAR(picture.at(50, 700).b, 128, 2);
    EXPECT_EQ(picture.at(1230, 670).b, 255);
    EXPECT_EQ(picture.at(1210, 670).b, 0);

    get<Text>("Letter").size = 84;  // A letter that the atlas did not hold when it was last drawn.
    EXPECT_EQ(captureScreen().at(1230, 670).b, 255);

    auto greyAfter = [&](const std::string& commands) {
        play(commands + "\nseconds 0.2");
        return captureScreen().at(640, 360).r;
    };
    // With time stopped, the button's colours must still fade within the 0.2 seconds that each
    // step waits.
    setTimeScale(0);
    EXPECT_NEAR(greyAfter("point 640 360"), 160, 2);
    // The mouse button is never released, so the last case switches the button off while it is
    // held. The image's own grey is 0x80, or 128: hovering lightens it, holding darkens it and
    // switching off darkens it further.
    EXPECT_NEAR(greyAfter("hold Mouse0"), 102, 2);
    EXPECT_NEAR(greyAfter("set Button:Button.interactable false"), 49, 2);
}

}  // namespace
