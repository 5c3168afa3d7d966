/*
 * Puts simulated fingers on the touch controls and checks what reaches InputAndroid, how large the
 * controls and panels are and whether they overlap, and how moved controls are stored. The fixture
 * launches the room for a touch platform and adds an object that asks for the controls, since they
 * are shown on request. Tests then send touches by screen position, one frame per touch, and read
 * the static input state straight afterwards. Layout tests launch again in a phone-sized window
 * and compare screen rectangles.
 */
#include "engine/storage/preferences.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widgets/scroll.h"
#include "engine/ui/widgets/widget.h"
#include "shell/shell_test.h"
#include "shell/touch/button_android.h"

using namespace engine;

namespace {

bool overlaps(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that merely share an edge do not overlap: one that
    // spans 0 to 10 and one that spans 10 to 20 fail at 10 < 10.
    return a.x < b.max().x && b.x < a.max().x && a.y < b.max().y && b.y < a.max().y;
}

class TouchControls : public ShellTest {
protected:
    void SetUp() override { launchWithControls("--platform touch"); }

    void launchWithControls(const std::string& options) {
        launchRoom(options);
        // The asker is loaded after the launch, because a launch starts from a fresh scene; every
        // relaunch here has to come through this method. The frames let the controls appear before
        // a test reads their places.
        load("- {name: Asker, components: [EnableAndroidGUI: {axisGUI: [-1], buttonsGUI: [-1]}]}");
        frames(6);
    }
    Vec2 placeOf(const std::string& name) { return object(name).position(); }
    void touch(int finger, const char* phase, Vec2 place) {
        // The frame that follows lets the game take in this touch before the next one, so callers
        // may read the input at once but must count that frame.
        play(fmt::format("touch {} {} {} {}\nframes 1", finger, phase, place.x, place.y));
    }
    void openEditor() { play("click \"Pause Button\"\nclick \"Pause Menu/Panel/Options\"\nclick \"Controls Tab\""); }
};

}  // namespace

TEST_F(TouchControls, StickPadAndTriggerWorkAtOnceUnderThreeFingers) {
    const Vec2 stick = placeOf("Move Stick"), trigger = placeOf("Fire Button");
    touch(0, "down", stick);
    touch(1, "down", trigger);
    touch(2, "down", {700, 500});
    // The stick's axes are limited separately: 300 upwards is far past its reach and stops at 1,
    // while 33 to the left still gives -0.5. The pad's finger moves last, because its turn of 3
    // for 50 pixels is read right after that frame.
    touch(0, "move", stick + Vec2(-33, 300));
    touch(2, "move", {750, 500});
    play("expect InputAndroid.inputMove near [-0.5,1]\nexpect InputAndroid.inputRotation near [3,0]");
    EXPECT_TRUE(InputAndroid::Fire);

    touch(0, "up", stick);
    touch(1, "up", trigger);
    // Finger 2 is still down on the pad here. A resting finger adds no turn, so the rotation is
    // zero without a lift.
    EXPECT_EQ(InputAndroid::inputMove + InputAndroid::inputRotation, Vec2(0));
    EXPECT_FALSE(InputAndroid::Fire);
}

// A fingertip needs 44 points; a phone held on its side has 390 of them to the screen's height.
TEST_F(TouchControls, EachControlIsAFingertipWideAndNoneCoversAnotherOrTheMiddleOfTheScreen) {
    launchWithControls("--platform touch --window 1688x780");
    // This comes to 88 pixels in a window 780 high.
    const float fingertip = 44.0f / 390 * 780;
    // The area runs from about 506 to 1182 across and from 312 to 780 in height, so it reaches the
    // edge of the screen on one side.
    const Rect middle{1688 * 0.3f, 780 * 0.4f, 1688 * 0.4f, 780 * 0.6f};
    for (const bool twoSticks : {false, true}) {
        play(fmt::format("call Inputs.instance.setDualStickMode {}\nframes 2", twoSticks));
        std::vector<std::pair<std::string, Rect>> controls;
        for (const Object* control : object("Touch Controls").children()) {
            // The look pad is the open area where a finger turns the view, the middle included, so
            // it cannot meet these rules.
            if (control->activeInHierarchy() && control->name != "Look Pad") {
                controls.emplace_back(control->name, screenRectOf(*control));
            }
        }
        // Without this count, controls that failed to appear would let the loop pass with nothing
        // checked. The second layout adds the look stick.
        ASSERT_GE(controls.size(), twoSticks ? 11u : 10u);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const auto& [name, rect] = controls[i];
            EXPECT_GE(std::min(rect.width, rect.height), fingertip) << name;
            EXPECT_FALSE(overlaps(rect, middle)) << name;
            // Only earlier entries are compared, which covers each pair once and never sets a
            // control against itself.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(overlaps(rect, controls[j].second)) << name << controls[j].first;
        }
    }
}

TEST_F(TouchControls, EveryMenuControlIsAFingertipTallAndThePauseMenuFitsTheScreen) {
    launchWithControls("--platform touch --window 1688x780");
    const float fingertip = 44.0f / 390 * 780;
    auto measure = [&](const std::string& menu) {
        int seen = 0;
        for (const Widget* widget : object(menu).componentsBelow<Widget>()) {
            if (dynamic_cast<const Scrollbar*>(widget)) continue;  // It scrolls the rows a finger can drag too.
            ++seen;
            EXPECT_GE(screenRectOf(widget->object()).height, fingertip) << menu << ": " << widget->object().name;
        }
        // Guards against a menu that did not open or a renamed object, where no height would be
        // measured at all.
        EXPECT_GE(seen, 3) << menu;
    };
    play("click \"Pause Button\"");
    measure("Pause Menu");
    Rect panel = screenRectOf(object("Pause Menu/Panel"));
    EXPECT_TRUE(panel.y >= 0 && panel.max().y <= 780) << panel.y << " " << panel.max().y;

    play("click \"Pause Menu/Panel/Options\"");
    for (const char* tab : {"Audio Tab", "Video Tab", "Other Tab", "Controls Tab"}) {
        play(fmt::format("click \"{}\"", tab));
        measure("Settings");
    }
}

// The pointing panels: the screens' arrows, the bag's slots and pages, the verb coin and the dialogue's choices.
TEST_F(TouchControls, EveryPanelControlIsAFingertipWideAndNoneCoversAnotherOrItsTexts) {
    launchWithControls("--platform touch --window 1688x780");
    const float fingertip = 44.0f / 390 * 780;
    play(R"(
set Arrows:active true
call Inv_Panel.instance.showInventory
set "Next Items:active" true
set "Earlier Items:active" true
point 640 300
call Verb_Panel.instance.ResetOn
set "Talk Panel:active" true
set "Right Speaker/Portrait:Image.enabled" true
set "Inspect Panel:active" true
frames 3)");
    // The options are switched on by hand, as no dialogue is running to fill them. The frame after
    // that lets the layout settle before rectangles are read.
    for (int option = 1; option <= 5; ++option) object(fmt::format("Option {}", option)).setActive(true);
    frames(1);
    const std::vector<std::vector<std::string>> panels = {
        {"Arrow Up", "Arrow Left", "Arrow Right", "Arrow Back"},
        {"Earlier Items", "Item 1", "Item 2", "Item 3", "Item 4", "Item 5", "Item 6", "Item 7", "Item 8", "Next Items"},
        {"Verbs/Look", "Verbs/Use", "Verbs/Pickup", "Verbs/Talk", "Verbs/Okay", "Verbs/Cancel"},
        {"Option 1", "Option 2", "Option 3", "Option 4", "Option 5", "Leave Talk", "+Right Speaker", "+Left Speaker"},
        // The inventory bar stays in use over the inspection.
        {"Inspect Panel/Close", "Previous Page", "Next Page", "+Inspect Panel/Picture", "+Inventory Bar"},
    };
    for (const auto& panel : panels) {
        std::vector<std::pair<std::string, Rect>> seen;
        for (const std::string& entry : panel) {
            // The plus sign is stripped to get the object's name. Such an entry skips the size
            // check but still takes part in the overlap check, so "+Inventory Bar" may be thin yet
            // must not lie under Next Page.
            const bool readOnly = entry.front() == '+';  // A picture or a text that no finger uses, only the eye.
            const std::string name = readOnly ? entry.substr(1) : entry;
            const Rect place = screenRectOf(object(name));
            if (!readOnly) {
                EXPECT_GE(std::min(place.width, place.height), fingertip) << name;
            }
            for (const auto& [other, otherPlace] : seen)
                EXPECT_FALSE(overlaps(place, otherPlace)) << name << " " << other;
            seen.emplace_back(name, place);
        }
    }
}

// While the controls are being placed each shows its label, on itself and on no other.
TEST_F(TouchControls, EachLabelOfThePlacingLiesOnItsOwnControlAlone) {
    launchWithControls("--platform touch --window 1688x780");
    openEditor();
    std::vector<std::pair<const Object*, Rect>> controls, labels;
    for (Object* control : object("Touch Controls").children()) {
        if (!control->activeInHierarchy() || control->name == "Look Pad") continue;
        controls.emplace_back(control, screenRectOf(*control));
        // The label is stored with its control's pointer, not its own, so the loops below can
        // leave out the owner when they look for overlaps.
        if (const Object* label = control->find("Label"); label && label->activeInHierarchy())
            labels.emplace_back(control, screenRectOf(*label));
    }
    ASSERT_GE(labels.size(), 12u);
    for (const auto& [owner, label] : labels) {
        for (const auto& [control, place] : controls) {
            if (control != owner) {
                EXPECT_FALSE(overlaps(label, place)) << owner->name << " on " << control->name;
            }
        }
        for (const auto& [other, otherLabel] : labels) {
            if (other != owner) {
                EXPECT_FALSE(overlaps(label, otherLabel)) << owner->name << " on " << other->name;
            }
        }
    }
}

TEST_F(TouchControls, APulseComesWithTheTapAndLastsItsFramesHoweverLongTheFingerRested) {
    // Each pair holds durationFrames and the number of frames the input must stay on: 0 still
    // gives one frame, and 1 gives three.
    for (const auto& [durationFrames, framesOn] : {std::pair{0, 1}, {1, 3}}) {
        get<ButtonAndroid>("Reload Button").durationFrames = durationFrames;
        touch(0, "down", placeOf("Reload Button"));
        int on = 0;
        for (int frame = 0; frame < 10; ++frame, frames()) on += InputAndroid::Reload;
        EXPECT_EQ(on, 0) << "while the finger rests";
        touch(0, "up", placeOf("Reload Button"));
        // The state is read before each further frame, so the first reading belongs to the frame
        // that touch ran for the lift. Starting after that frame would miss a pulse of a single
        // frame.
        for (int frame = 0; frame < 10; ++frame, frames()) on += InputAndroid::Reload;
        EXPECT_EQ(on, framesOn);
    }
}

TEST_F(TouchControls, AFingerThatSlidesOffAButtonTurnsTheViewAndPressesNothing) {
    const Vec2 reload = placeOf("Reload Button");
    touch(0, "down", reload);
    frames(2);
    Vec2 turned(0);
    for (int step = 1; step <= 6; ++step) {
        touch(0, "move", reload + Vec2(-30.f * step, 0));
        // The rotation holds the turn of the latest frame only, so the steps are added up to see
        // the whole slide.
        turned += InputAndroid::inputRotation;
    }
    touch(0, "up", reload + Vec2(-180, 0));
    frames(4);
    EXPECT_LT(turned.x, 0) << "the view did not turn";
    EXPECT_FALSE(InputAndroid::Reload);
    EXPECT_EQ(InputAndroid::total, 0);

    // Back onto the button before it lifts: still a look.
    touch(0, "down", reload);
    // Moving 60 pixels away makes this a looking finger until it lifts, so its return to the
    // button must not count as a tap.
    touch(0, "move", reload + Vec2(-60, 0));
    frames(1);
    touch(0, "move", reload);
    touch(0, "up", reload);
    int on = 0;
    for (int frame = 0; frame < 6; ++frame, frames()) on += InputAndroid::Reload;
    EXPECT_EQ(on, 0);
}

TEST_F(TouchControls, TheyShowOnlyInPlayAndComeBackSwitchedOff) {
    play(R"(
click "Aim Button"
expect InputAndroid.Aim == true
click "Pause Button"
expect "Aim Button:active" == false
click "Pause Menu/Panel/Resume"
frames 6
expect "Aim Button:active" == true
expect InputAndroid.Aim == false
expect "Look Stick:active" == false)");

    // Off the touch platform each control's own flag must be off, not just that of a parent, and a
    // reset to defaults must not switch any on.
    launchWithControls("");
    play("call Inputs.instance.resetToDefault");
    for (const Object* control : object("Touch Controls").children()) EXPECT_FALSE(control->active()) << control->name;
}

TEST_F(TouchControls, AMovedControlIsInItsNewPlaceInTheNextRunUntilTheReset) {
    const Vec2 trigger = placeOf("Fire Button"), stick = placeOf("Move Stick"), shift(-60, 40);
    openEditor();
    for (Vec2 from : {trigger, stick}) {
        touch(0, "down", from);
        touch(0, "move", from + shift);
        touch(0, "up", from + shift);
    }
    play("click \"Two Sticks\"\nclick Buttons/Done");

    launchWithControls("--platform touch");
    EXPECT_LT(glm::distance(placeOf("Fire Button"), trigger + shift), 0.5f);
    // The stick is kept at least 90 pixels from the left and lower edges, each axis on its own. A
    // stick at x 140, for example, would be moved to 80 and end up at 90.
    EXPECT_LT(glm::distance(placeOf("Move Stick"), glm::max(stick + shift, Vec2(90))), 0.5f);
    EXPECT_TRUE(object("Look Stick").active() && !object("Look Pad").active());

    openEditor();
    play("click Buttons/Defaults\nclick Buttons/Done");
    // This stored place lies far outside the screen; loading has to bring the button back within
    // the width of 1280. The trigger shows that the defaults themselves were stored.
    preferences().setFloat("buttonAimx", 1e9f);
    launchWithControls("--platform touch");
    EXPECT_LT(glm::distance(placeOf("Fire Button"), trigger), 0.5f);
    EXPECT_LT(placeOf("Aim Button").x, 1280);
}

TEST_F(TouchControls, GesturesDragSwipeAndZoom) {
    load(R"(
- name: Sheet
  layer: UI
  components: [Canvas: {sortingOrder: 99}, PinchZoom: {canvas: ., enabled: false}]
  children:
    - name: Card
      components: [UiRect, Image, Text, Drag_MT: {txt_Debug: ., clampInsideParent: true}, Inspect_Zoom: {enabled: false}]
    - {name: Probe, tag: GUI, components: [UiRect: {at: [0, 200]}, Image, Text, Arrasta_Touch: {txt_temp: .}]})");
    // Finger 1 drags the card from 640 to 1270, but the clamp holds it at 1230, inside its parent.
    // The swipe text reports the finger's full 630 pixels, with 90 degrees for a move to the
    // right. Both zooms stay disabled until then, so the two fingers cannot scale anything during
    // the drag; afterwards a single pixel of finger 0 is enough to set them off.
    play(R"(
click Sheet/Probe
expect Arrasta_Touch.down == 1
touch 0 down 500 100
touch 1 down 640 360
frames 1
touch 1 move 1270 360
frames 2
expect Sheet/Card:position near [1230,360,0]
expect Sheet/Card:Text.text == "Faz Swipe = 90.0o 630.0 = Card"
set Sheet:PinchZoom.enabled true
set Sheet/Card:Inspect_Zoom.enabled true
touch 0 move 501 100
frames 1
expect Sheet/Card:scale.x > 1.4
expect Sheet:Canvas.scaleFactor < 0.6)");
}
