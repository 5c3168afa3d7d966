/*
 * Checks which object the pointer meets and which events it then sends, for mouse, fingers and a
 * cursor locked to the middle of the screen. Ears put on objects append a word per event to one
 * shared text; a test steers the input with hear(), which gives a frame to each command and
 * returns and empties that text, so that each check sees its own step. Ears must be added after
 * the scene is loaded, since addEars() looks the objects up by name.
 */
#include "engine/render/camera.h"
#include "engine/ui/pointer/pointer_module.h"
#include "support/driver/pointing.h"
#include "support/scene_test.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace pointer_test {

std::string heard;

/// Notes what reaches it. A run of drag moves is noted once.
struct Ear : Component, HoverHandler, PressHandler, ClickHandler, DragHandler, DropHandler {
    bool refusesDrags = false;
    PointerEvent last;

    void note(const char* what, const PointerEvent& event) {
        const std::string word = fmt::format("{}.{} ", object().name, what);
        if (what != std::string_view("move") || !heard.ends_with(word)) heard += word;
        // Updated even for the moves that are left out of the text.
        last = event;
    }
    void onPointerEnter(PointerEvent& event) override { note("enter", event); }
    void onPointerExit(PointerEvent& event) override { note("exit", event); }
    void onPointerPress(PointerEvent& event) override { note("press", event); }
    void onPointerRelease(PointerEvent& event) override { note("release", event); }
    void onPointerClick(PointerEvent& event) override { note("click", event); }
    void onDragMove(PointerEvent& event) override { note("move", event); }
    void onDragEnd(PointerEvent& event) override { note("end", event); }
    void onDrop(PointerEvent& event) override { note("drop", event); }
    void onDragBegin(PointerEvent& event) override {
        // Noted first, so that a drag that is then refused is heard as well.
        note("begin", event);
        if (refusesDrags) event.dragged = nullptr;
    }
};

/// Points through the middle of the screen, and turns its object by a smoothed, inverted and very sensitive mouse.
struct Crosshair : PointerModule {
    Vec2 heading;

    MouseState readMouse() override {
        MouseState mouse = MouseState::read();
        mouse.position = mainCamera()->pixelRect().centre();
        return mouse;
    }
    void onFrame() override {
        heading += 9.0f * Vec2(input::axis("Mouse X"), input::axis("Mouse Y"));
        // Each frame closes 30% of the remaining turn: after five frames 0.7^5, or 17%, is still
        // left, so the view goes on turning after the mouse has stopped.
        object().setRotation(slerp(object().rotation(), fromEuler(heading.y, heading.x, 0), 0.3f));
    }
    static void describe(Type<Crosshair>& type) { type.base<PointerModule>(); }
};

class PointerTest : public SceneTest {
protected:
    void addEars(std::initializer_list<const char*> names) {
        for (const char* name : names) object(name).add<Ear>();
        heard.clear();
    }
    /// A covers the screen from 100 to 300 both ways, and B lies 400 pixels to its right.
    void loadTwoSquares() {
        // Inner covers x from 100 to 210 and has no ear, so a pointer at 205 meets Inner while A
        // hears of it.
        load(R"(
- name: Canvas
  components: [Canvas: {}]
  children:
    - name: A
      components: [UiRect: {anchor: BottomLeft, at: [100, 100], size: [200, 200]}, Image: {}]
      children: [{name: Inner, components: [UiRect: {anchor: Left, size: [110, 200]}, Image: {}]}]
    - {name: B, components: [UiRect: {anchor: BottomLeft, at: [500, 100], size: [200, 200]}, Image: {}]}
)");
        addEars({"A", "B"});
    }
    /// Runs commands, a frame for each, and returns what the ears heard.
    std::string hear(const std::string& commands) {
        // Commands separated by a line break instead of a semicolon share one frame.
        for (const std::string& command : split(commands, ';')) play(command + "\nframes 1");
        return std::string(trim(std::exchange(heard, {})));
    }
    std::string nameAt(Vec2 point) {
        const Ref<Object> met = pointerHitAt(point).object;
        return met ? met->name : "nothing";
    }
};

TEST_F(PointerTest, EventsComeInOrderAndReachTheParentOfAPartWithoutHandlers) {
    loadTwoSquares();
    // The 9 pixels from 205 to 214 stay a plain click, while the 36 of the next step begin a drag.
    // Passing from Inner to A's own surface brings no exit, because both lead to the same ear.
    EXPECT_EQ(hear("point 205 200; hold Mouse0; point 214 200; release Mouse0"), "A.enter A.press A.release A.click");
    EXPECT_EQ(hear("hold Mouse0; point 250 200; release Mouse0"),
              "A.press A.begin A.move A.release A.click A.drop A.end");
    // Release and end go to A, where the press was, and drop goes to B under the pointer. There is
    // no click, since the button came up over another object.
    EXPECT_EQ(hear("hold Mouse0; point 280 200; point 600 200; release Mouse0"),
              "A.press A.begin A.move A.exit B.enter A.move A.release B.drop A.end");

    get<Ear>("B").refusesDrags = true;
    // After the refusal, move, drop and end stay away, but release still comes.
    EXPECT_EQ(hear("hold Mouse0; point 650 200; point 200 200; release Mouse0"),
              "B.press B.begin B.exit A.enter B.release");

    get<Ear>("A").setEnabled(false);
    EXPECT_EQ(hear("key Mouse0"), "");
}

TEST_F(PointerTest, QuickClicksCountUpForEachButton) {
    loadTwoSquares();
    // A reference to the ear's own field, so each check below sees the latest event.
    const PointerEvent& last = get<Ear>("A").last;
    play("click A\nclick A");
    EXPECT_EQ(last.clickCount, 2);
    play("click A Mouse1");
    EXPECT_EQ(last.button, PointerButton::Right);
    EXPECT_EQ(last.clickCount, 1);
    // After this pause the next click counts from one again, though button and target are the
    // same.
    play("seconds 0.3\nclick A Mouse1");
    EXPECT_EQ(last.clickCount, 1);
}

TEST_F(PointerTest, AClickWithinOneFrameCountsAndALostFocusIsNone) {
    loadTwoSquares();
    hear("point 200 200");
    EXPECT_EQ(hear("hold Mouse0\nrelease Mouse0; frames 1"), "A.press A.release A.click");
    hear("hold Mouse0");
    driver().push({InputEvent::Type::FocusLost});
    // Losing the focus releases the button without a click, although the pointer is still on A.
    EXPECT_EQ(hear("frames 1"), "A.release");
}

TEST_F(PointerTest, EachFingerIsAPointerOfItsOwnAndLeavesNoHoverBehind) {
    loadTwoSquares();
    EXPECT_EQ(hear("touch 3 down 200 200; touch 7 down 600 200; touch 7 move 650 200"),
              "A.enter A.press B.enter B.press B.begin B.move");
    EXPECT_EQ(get<Ear>("B").last.id, 7);
    // A lifted finger no longer points anywhere, so exit follows its release; the mouse goes on
    // hovering.
    EXPECT_EQ(hear("touch 3 up 200 200; touch 7 up 650 200; frames 3"),
              "A.release A.click A.exit B.release B.click B.drop B.end B.exit");
}

TEST_F(PointerTest, ThePointerMeetsWhatTheEyeSeesOnTheTopCanvas) {
    load(R"(
- name: Front
  components: [Canvas: {sortingOrder: 1}]
  children:
    - {name: Diamond, rotation: [0, 0, 45], components: [UiRect: {}, Image: {}]}
    - name: Window
      components: [UiRect: {anchor: BottomLeft}, Mask: {}]
      children: [{name: Wide, components: [UiRect: {size: [400, 400]}, Image: {}]}]
    - {name: Caption, components: [Text: {text: Olá}]}
    - {name: Ghost, components: [CanvasGroup: {blocksPointer: false}, Image: {}]}
- {name: Back, components: [Canvas: {}, Image: {}]}
)");
    // Diamond is a square of 100 turned by 45 degrees and reaches 70.7 along the axes, so 65 to
    // the right is inside. The next point, 45 right and 45 up, lies 63.6 out in a direction where
    // it reaches just 50, though the unturned square would hold it.
    EXPECT_EQ(nameAt({705, 360}), "Diamond");
    EXPECT_EQ(nameAt({685, 405}), "Back");
    EXPECT_EQ(nameAt({90, 90}), "Wide");
    // Wide itself reaches past 110, but Window's mask cuts it off at 100.
    EXPECT_EQ(nameAt({110, 90}), "Back");
    EXPECT_THAT([&] { clickOn(driver(), object("Caption")); }, ThrowsMessage<Error>(HasSubstr("/Front/Diamond")));
}

TEST_F(PointerTest, ThePointerMeetsTheNearestSolidOrTheTopmostFlatCollider) {
    load(R"(
- {name: Eye, components: [Camera: {}, PointerModule: {layers: {except: 5}}]}
- {name: Masked, layer: 5, position: [0, 0, 2], components: [BoxCollider: {}]}
- {name: Air, position: [0, 0, 4], components: [BoxCollider: {trigger: true}]}
- {name: Lower, position: [0, 0, 6], components: [BoxCollider2D: {}, SpriteRenderer: {sortingOrder: 1}]}
- {name: Upper, position: [0, 0, 7], components: [BoxCollider2D: {}, SpriteRenderer: {sortingOrder: 2}]}
- {name: Wall, position: [0, 0, 9], components: [BoxCollider: {}]}
- {name: Beyond, position: [0, 0, 11], components: [BoxCollider2D: {}, SpriteRenderer: {sortingOrder: 3}]}
)");
    // Each pass switches off what was met, to uncover the next. Upper beats the nearer Lower by
    // its sorting order, while Beyond, with the highest order, has to wait because the solid Wall
    // stands in front of it.
    for (const char* expected : {"Upper", "Lower", "Wall", "Beyond"}) {
        EXPECT_EQ(nameAt({640, 360}), expected);
        object(expected).setActive(false);
    }
    // Air was the nearest all along, but a trigger without handlers lets the pointer through; the
    // ear makes it a target.
    addEars({"Air"});
    EXPECT_EQ(nameAt({640, 360}), "Air");
}

TEST_F(PointerTest, APieceWhoseColliderIsSwitchedOffStillGetsItsDrag) {
    load(R"(
- {name: Eye, components: [Camera: {orthographic: true, size: 3.6}, PointerModule: {}]}
- {name: Piece, position: [0, 0, 5], components: [BoxCollider2D: {}]}
- {name: Crate, position: [3, 0, 5], components: [BoxCollider: {}]}
)");
    addEars({"Piece", "Crate"});
    EXPECT_THAT(hear("drag Piece Crate"), testing::EndsWith("Piece.release Crate.drop Piece.end"));
    hear("point 640 360; hold Mouse0");
    // The drag belongs to the object that was pressed, so it begins and ends on Piece with no
    // collider under the pointer. With nothing there, no drop is sent.
    EXPECT_EQ(hear("set Piece:BoxCollider2D.enabled false; point 660 360; release Mouse0"),
              "Piece.exit Piece.begin Piece.move Piece.release Piece.end");
}

TEST_F(PointerTest, ALockedCursorClicksByTurningTheViewToAPartThatShows) {
    // Lever lies behind the camera, and Post stands halfway on the line to its centre, so the
    // click has to turn the view and aim at another part of Lever. Wall hides the whole of Walled,
    // so that click must fail and name Wall.
    load(R"(
- {name: Eye, components: [Camera: {}]}
- {name: Lever, position: [-2, 3, -6], components: [BoxCollider: {}]}
- {name: Post, position: [-1, 1.5, -3], components: [BoxCollider: {size: [0.2, 3, 0.2]}]}
- {name: Walled, position: [0, 0, 8], components: [BoxCollider: {}]}
- {name: Wall, position: [0, 0, 4], components: [BoxCollider: {size: [4, 4, 1]}]}
)");
    object("Eye").add<Crosshair>();
    platform().setCursorLocked(true);
    addEars({"Lever"});
    EXPECT_THAT(hear("click Lever"), testing::EndsWith("Lever.enter Lever.press Lever.release Lever.click"));
    EXPECT_THAT([&] { clickOn(driver(), object("Walled")); }, ThrowsMessage<Error>(HasSubstr("is on /Wall")));
}

}  // namespace pointer_test
