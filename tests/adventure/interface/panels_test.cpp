/*
 * Drives the verb coin, the inventory bar, the pointer's label and the item slots with a simulated
 * pointer, and checks what they show. Most tests fill the bar through `showBarWith`, aim at
 * elements by name and then read static state of the panels. Frames are played after pointer moves
 * because hovering is worked out during a frame. The test of the darkened view reads pixels from a
 * screen capture, since the label's text alone cannot tell whether it is visible.
 */
#include "adventure/interface/panels/inv_slot.h"
#include "adventure/interface/panels/label_panel.h"
#include "adventure/interface/screens_fixture.h"
#include "adventure/objects/inventory/obj_data_base.h"
#include "engine/render/video.h"
#include "engine/ui/ui_rect.h"

using namespace engine;

namespace {

class Panels : public FourScreens {
protected:
    // The height of 700 lies above the 667 at which the bar is known to open.
    void showBarWith(const List<int>& items) {
        carry(items);
        play("point 640 700\nframes 2");
    }
    void pointAt(const std::string& element) {
        driver().pointAt(screenRectOf(object(element)).centre());
        frames(2);
    }
    std::string label() { return Label_Panel::instance->labelMsg->text; }

    /// The brightest channel of any pixel within the element, as the screen shows it now.
    static int brightestIn(const Object& element) {
        // The rectangle is clamped to the picture, so parts off the screen are not read. An
        // element wholly outside gives 0, the same as a black one, so a test for darkness should
        // first show that the element was bright.
        const Picture picture = captureScreen();
        const Rect rect = screenRectOf(element);
        int brightest = 0;
        for (int y = std::max(0, int(rect.y)); y < std::min(picture.size.y, int(rect.y + rect.height)); ++y) {
            for (int x = std::max(0, int(rect.x)); x < std::min(picture.size.x, int(rect.x + rect.width)); ++x) {
                const Pixel& pixel = picture.at(x, y);
                brightest = std::max({brightest, int(pixel.r), int(pixel.g), int(pixel.b)});
            }
        }
        return brightest;
    }
};

}  // namespace

// The mode goes from 2 to 0 with a frame in each, and the coin must still be covered in the pause.
// Mode 1 is restored before Cancel is clicked, which has to close the coin.
TEST_F(Panels, TheCoinOffersAnObjectsVerbsAndIsCoveredWhileTheGameIsBusy) {
    play(R"(
set Obj_Control.instance.useVerbCoin true
set Obj_Control.instance.closeVerbCoin false
click Crate
until Verb_Panel.instance.isVerbsVisible == true 3
expect Verbs/Talk:Button.interactable == false
click Verbs/Use
until Crate:Obj_Action.runTimes == 2 1
call Verb_Panel.instance.Select /Screens/Yard/Crate
set Control_0.gameMode 2
frames 1
set Control_0.gameMode 0
frames 1
expect Verb_Panel.instance.coveredGui == true
set Control_0.gameMode 1
frames 1
click Verbs/Cancel
expect Verb_Panel.instance.isVerbsVisible == false)");
}

TEST_F(Panels, AnItemsCoinStandsAtTheLeftEdgeAndStaysWhereItIsDragged) {
    showBarWith({2, 121});
    play("call SettingsControl.instance.setFloatingIcons true\nclick \"Item 1\"\nframes 3");
    // With floating icons on, an item's coin begins at the left edge, within one pixel.
    EXPECT_NEAR(screenRectOf(object("Coin Canvas/Verb Coin")).x, 0, 1);

    // The drag starts on a verb of the coin and ends at 300, 300. The coin opened next, for
    // another item, must stand at exactly the same place.
    pointAt("Verbs/Look");
    play("hold Mouse0\nframes 1\npoint 300 300\nframes 2\nrelease Mouse0\nframes 1");
    const Vec3 dragged = object("Coin Canvas/Verb Coin").position();
    EXPECT_GT(dragged.x, 250);
    play("click \"Item 2\"\nframes 3");
    EXPECT_EQ(object("Coin Canvas/Verb Coin").position(), dragged);
}

// Opening and closing have different limits: 660 is too low to open the bar and 667 opens it, then
// 613 still keeps it and 611 lets it go. The order of the steps matters, as 613 would not open a
// closed bar. After `quickShowInv` the bar stays for about 4 seconds, being there at 3.9 and gone
// at 4.1; once locked it ignores a pointer at 700.
TEST_F(Panels, TheBarComesNearTheTopEdgeAndStaysWhileThePointerIsOnIt) {
    const std::pair<int, bool> steps[] = {{660, false}, {667, true}, {613, true}, {611, false}};
    for (const auto& step : steps) {
        play(fmt::format("point 640 {}\nframes 2\nexpect Inv_Panel.instance.isInvVisible == {}", step.first,
                         step.second));
    }
    play(R"(
call Inv_Panel.instance.quickShowInv
seconds 3.9
expect Inv_Panel.instance.isInvVisible == true
seconds 0.2
expect Inv_Panel.instance.isInvVisible == false
set Inv_Panel.instance.locked true
point 640 700
frames 2
expect Inv_Panel.instance.isInvVisible == false)");
}

TEST_F(Panels, ItemsAnswerEachKindOfClick) {
    showBarWith({121, 2});
    pointAt("Item 1");
    EXPECT_EQ(label(), "Key 1");

    // The right button looks at the item without opening the coin; the left one opens it and puts
    // the game in mode 3.
    play("click \"Item 1\" Mouse1\nexpect Verb_Panel.instance.isVerbsVisible == false");
    EXPECT_EQ(consoleLine(), ObjDataBase::row(121).lookMsg_Inv);
    play("seconds 0.5\nclick \"Item 1\"\nexpect Control_0.gameMode == 3\nframes 3\nclick Verbs/Cancel");
    // Clicking Cancel took the pointer off the bar, so it has to return to the top before the
    // second item can be clicked.
    play("expect Control_0.gameMode == 1\npoint 640 700\nframes 2");
    play("click \"Item 2\"\nframes 3\nclick Verbs/Talk\nexpect Control_0.gameMode == 4");
}

TEST_F(Panels, ADraggedItemNamesItsTargetAndCombinesOnlyWithAnother) {
    showBarWith({121, 2});
    pointAt("Item 1");
    play("hold Mouse0\nframes 1");
    pointAt("Item 2");
    EXPECT_EQ(label(), "Use Key 1 with Phone");
    // Dropping an item on itself must leave nothing selected and say nothing, while the drop on
    // the second item below gives a message.
    pointAt("Item 1");
    play("release Mouse0\nframes 2\nexpect Obj_Control.Obj_Combine_A == 0\nexpect Console_Msg.isShowingMsg == false");

    play("drag \"Item 1\" \"Item 2\"\nframes 2\nexpect Console_Msg.isShowingMsg == true");
    play("expect \"Item 1:Button.interactable\" == true\nexpect \"Dragged Item:active\" == false");
}

TEST_F(Panels, TheViewGoesDarkUnderTheInterfaceAndTakesThePointersLabelWithIt) {
    play("point 640 300\nframes 2\ncall Label_Panel.instance.showLabel Crate\nframes 1");
    const Object& arrow = object("Arrow Left");
    const Object& tag = *Label_Panel::instance->label;
    // Proves that the label is drawn at all, so that the darkness tested below is the work of the
    // fade.
    EXPECT_GT(brightestIn(tag), 200);

    play("call Gui_Control.instance.fade_view.FadeBlack\nframes 1");
    // The text is unchanged, so the label went dark by being covered and not by being emptied. The
    // arrow belongs to the interface above the fade and stays bright.
    EXPECT_EQ(label(), "Crate");
    EXPECT_LT(brightestIn(tag), 10);
    EXPECT_GT(brightestIn(arrow), 200);
    EXPECT_LT(captureScreen().at(640, 500).r, 10);
}

TEST_F(Panels, TheWheelTurnsPagesAndTheLastItemBlinks) {
    // Two items more than a page holds leave two on the second page, so Item 3 is an empty slot
    // there and Item 2 is the last one, which has to blink. The same wheel step leaves page 0
    // alone before the click on Item 1 and turns the page after it. Seven seconds later the
    // blinking must have ended with the image opaque again.
    showBarWith(List<int>(Obj_Control::instance->inventory_PageSize + 2, 121));
    EXPECT_EQ(Obj_Control::inv_Slot.count(), Obj_Control::instance->inventory_PageSize);
    play(R"(
wheel -1
frames 1
expect Obj_Control.Inventory_Page == 0
click "Item 1"
wheel -1
frames 1
expect Obj_Control.Inventory_Page == 1
expect "Item 3:Button.interactable" == false
call Inv_Slot.flashLastSlot
expect "Item 2:FlashSlot.isFlashing" == true
seconds 7
expect "Item 2:Image.color.a" near 1)");
}

TEST_F(Panels, TheSimpleHoverWaitsUntilItsObjectIsWithinReach) {
    load(R"(
- name: Post
  position: [0, 2, -1]
  components: [BoxCollider: {size: [2, 2, 1]}, Cursor_Muda: {labelByName: true, dist_alcance: 4}])");
    // At z -1 the post is under the pointer but beyond its reach of 4, so there is no label.
    // Moving it by 1.5 to z -2.5 brings it near enough.
    play("point 640 400\nframes 3");
    EXPECT_EQ(label(), "");
    play("set Post:position.z -2.5\nframes 3");
    EXPECT_EQ(label(), "Post");
    play("point 20 600\nframes 3\nexpect Cursor_Muda.seta == 0");
    EXPECT_EQ(label(), "");
}
