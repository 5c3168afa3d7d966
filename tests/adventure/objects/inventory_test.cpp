/*
 * Puts items into the shared inventory and checks what combining, inspecting, naming and using
 * them does. Some tests set the combine slots and call the control directly, others click and drag
 * in the panel or send a message to the Objects receiver. Item texts and verbs come from rows in
 * ObjDataBase, which are rebuilt when the language changes, so several tests compare a row before
 * and after. Console lines can arrive later than the inventory change and are waited for with
 * settle.
 */
#include "adventure/objects/inventory/obj_custom.h"
#include "adventure/objects/inventory/obj_data_base.h"
#include "adventure/objects/parlour_test.h"
#include "shell/feedback/console_msg.h"
#include "shooting/weapons/firearm/weapon.h"
#include "shooting/weapons/player/player_fps.h"

using namespace testing;
using engine::List;

namespace {

using Inventory = ParlourTest;

TEST_F(Inventory, RecipesWorkInEitherOrder) {
    // The lists are compared in order. With {3, 1, 9}, items 3 and 1 are used up and 2 is added at
    // the end, giving {9, 2}. A recipe may also keep an ingredient, give several items, or change
    // nothing when its result is already held, as with 672.
    const struct {
        int a, b;
        List<int> before, after;
        const char* line;
    } recipes[] = {
        {3, 1, {3, 1, 9}, {9, 2}, "Got it..."},
        {311, 666, {311, 666}, {666, 312}, "Now it is not slippery anymore..."},
        {106, 304, {106, 304}, {106, 304}, "The Soap is too hard to make an impression in it"},
        {106, 312, {312, 106}, {106, 667}, "I made a deep impression of the key into the soap"},
        {670, 671, {670, 671}, {670, 671}, "I need some reference from original key to carve it"},
        {667, 670, {667, 670}, {667, 670}, "And i need something metallic to carve it in"},
        {667, 671, {667, 670, 671}, {670, 672}, "Now i have a perfect duplicate key of luxury suit"},
        {667, 671, {667, 671, 672}, {667, 671, 672}, "I already have a duplicate key!"},
        {30, 16, {30, 16}, {33}, "I can use this to create sparks..."},
        {33, 27, {27, 33}, {33, 27, 32}, "I can use this to start a fire..."},
        {33, 27, {27, 33, 32}, {27, 33, 32}, "I already have some hay in flames..."},
        {15, 32, {15, 32}, {32}, "WOW!!! It exploded in my hands..."},
        {22, 33, {22, 33}, {33, 22}, "WOW!!! It exploded in my hands..."},
        {5, 24, {5, 24}, {5, 25, 6, 6}, "Managed to extract both eyes intact from the orbit..."},
        {23, 24, {23, 24}, {23, 25, 6}, "Managed to extract only one eye from the orbit..."},
        {781, 784, {781, 784}, {784, 782, 783}, "The Rat is Cut!"},
        {783, 785, {783, 785}, {786}, "Now we have a Rat Circus!"},
        {779, 666, {779, 666}, {666, 780}, "Clean!"},
    };
    for (const auto& recipe : recipes) {
        for (bool reversed : {false, true}) {
            SCOPED_TRACE(recipe.line);
            // Drops what the previous round selected before its slots are filled again.
            Obj_Control::instance->deselectObj(true, true);
            carry(recipe.before);
            // Fills the two slots as a selection in the inventory would, so the recipe runs
            // without a click.
            Obj_Control::Obj_Inventory = true;
            Obj_Control::Obj_Combine_A = reversed ? recipe.b : recipe.a;
            Obj_Control::Obj_Combine_B = reversed ? recipe.a : recipe.b;
            Obj_Control::instance->Obj_Combine(Combination::Recipe);
            EXPECT_EQ(Obj_Control::inventory, recipe.after);
            settle([&] { return line() == recipe.line; });
            for (int item : recipe.after) {
                // A result without a picture would show as an empty slot. Item 9 is the one
                // exception.
                EXPECT_TRUE(item == 9 || engine::SpriteRef::find(fmt::format("Inventory/{}_Obj_Sprite", item))) << item;
            }
        }
    }
}

TEST_F(Inventory, ItemsWithoutARowCanBeClickedAndCombined) {
    carry({311, 666, 2});
    // Neither 311 nor 666 has a row, yet both must show a picture and combine. The drag makes 312,
    // which goes to the end of the list, after 2.
    play(R"(key I
            expect Control_0.gameMode == 3
            click "Item 1"
            expect Obj_Control.Inspect_Sprites[0] == Inventory/311_Obj_Sprite
            drag "Item 1" "Item 2")");
    EXPECT_THAT(Obj_Control::inventory, ElementsAre(666, 2, 312));

    // The first two items are now 666 and 2, which have no recipe together, so one of several
    // refusals may appear.
    play("key Backspace\ndrag \"Item 1\" \"Item 2\"\nframes 3");
    EXPECT_THAT(line(),
                AnyOf("Doesn't work...", "Better not...", "Nothing Happens...", "Do it for what?!", "Nothing..."));
    play("key I\nexpect Control_0.gameMode == 1");
}

TEST_F(Inventory, InspectionPagesThroughAFolderAndGivesTheCursorBack) {
    standUp();
    // Item 133 stands ninth, behind eight others, so selecting it must also turn the inventory to
    // page 1.
    carry({1, 1, 1, 1, 1, 1, 1, 1, 133, 1, 1, 1, 1, 1, 1, 1, 1});
    Obj_Control::instance->invAutoSelect(133);
    // The folder has two pages, so one step reaches the last and the button goes off. Closing must
    // lock the cursor again, as first person had it before the inspection.
    play(R"(expect Obj_Control.Inventory_Page == 1
            expect Control_0.cursorLocked == false
            frames 2
            click "Next Page"
            expect Obj_Control.Inspect_Page == 1
            expect "Next Page:Button.interactable" == false
            click "Inspect Panel/Close"
            expect Control_0.gameMode == 1
            expect Control_0.cursorLocked == true)");
}

TEST_F(Inventory, ASwipeTurnsThePage) {
    enter("--platform touch");
    carry({133});
    Obj_Control::instance->invAutoSelect(133);
    // The finger goes 300 to the left and only 20 down, which counts as a swipe to the next page.
    // The frames between let the press and the release be seen apart.
    play(R"(touch 0 down 800 360
            frames 2
            touch 0 up 500 380
            frames 2
            expect Obj_Control.Inspect_Page == 1)");
}

TEST_F(Inventory, LookingAwayDropsTheSelection) {
    standUp();
    addThing("Thing", "Obj_Num: 1");
    // The item is selected by the click and let go once the view has turned away. Dropping it says
    // nothing, so the line from the selection is still there.
    play(
        "click Thing\nframes 5\nexpect Obj_Control.Obj_Combine_A == 1\nlook 600 0\nuntil Obj_Control.Obj_Combine_A == "
        "0 2");
    EXPECT_EQ(line(), "selectMsg");
}

TEST_F(Inventory, ARebuildFollowsTheLanguageAndUndoesChangesToTheSharedRow) {
    // The message changes the shared row itself. Only the rebuild that comes with the new language
    // brings Use back to Custom.
    play("send Objects keysInsideShoes");
    EXPECT_EQ(ObjDataBase::row(49).Use, VerbCode::Off);
    StringDataBase::current->setLanguage(1);
    EXPECT_EQ(ObjDataBase::row(49).Use, VerbCode::Custom);
    EXPECT_EQ(ObjDataBase::row(132).labelMsg, "Querosene");
}

TEST_F(Inventory, ItemsNamedByTheSceneStillShareTheirRow) {
    load(R"(- name: Names
  components:
    - ItemTexts: {items: [{number: 4, label: Key/Chave, look: Small/Pequena}, {number: 16, label: Steel/Aço, look: Hard/Duro}]})");
    // The names reach the rows only after a frame has run.
    frames();
    // Items 4 and 16 are named by the scene and 17 is not, but the three must behave alike.
    for (int item : {4, 16, 17}) {
        EXPECT_EQ(ObjDataBase::row(item).Use, VerbCode::Custom) << item;
        EXPECT_EQ(ObjDataBase::row(item).Use_Custom, "selectWeapon") << item;
    }
    EXPECT_EQ(ObjDataBase::row(16).labelMsg_Inv, "Steel");

    play("send Objects keysInsideShoes");
    // One change to the shared row has to reach the named items too, while their own texts stay,
    // as 16 shows.
    for (int item : {4, 16, 17}) EXPECT_EQ(ObjDataBase::row(item).Use, VerbCode::Off) << item;
    EXPECT_EQ(ObjDataBase::row(16).selectMsg_Inv, "Steel");

    // Of a pair such as Hard/Duro the second half is now used. The rebuild restores the verb, and
    // 17 still has no text of its own.
    StringDataBase::current->setLanguage(1);
    EXPECT_EQ(ObjDataBase::row(16).Use, VerbCode::Custom);
    EXPECT_EQ(ObjDataBase::row(16).lookMsg_Inv, "Duro");
    EXPECT_EQ(ObjDataBase::row(17).lookMsg_Inv, "");

    // Switching the naming object off takes its texts out of the rows again.
    object("Names").setActive(false);
    EXPECT_EQ(ObjDataBase::row(4).labelMsg_Inv, "");
}

TEST_F(Inventory, ItemActionsReplaceInPlaceAndThePhoneCountsDown) {
    carry({998, 2});
    // Item 999 takes the place of 998 at the front instead of going to the end, and 1001 is added
    // last.
    play("send Objects getCapInSoup\nsend Objects openCapsule\nsend Objects eatCroissant");
    EXPECT_THAT(Obj_Control::inventory, ElementsAre(999, 2, 1001));

    play("seconds 60\nsend Objects phoneTime");
    settle([&] { return line() == "Still 9 minutes remaining until MidNight..."; });
}

TEST_F(Inventory, TheLampIsRefilledAndChangedForTheCandle) {
    standUp();
    Obj_Custom& actions = *Obj_Control::instance->objCustom;
    Player_FPS::selectedPlayer->weapons = actions.weapons;
    // Starts the lamp's supply at zero, so that the refill has something to do.
    Weapon::weaponsAmmoSave.ammoTotal[6] = 0;

    carry({132});
    actions.reloadLamparina();
    settle([&] { return line() == "I have no lamp to fill..."; });
    // The first attempt fails for want of a lamp. This one succeeds and uses up 132, the fuel,
    // while the other two items stay.
    carry({132, 106, 103});
    actions.reloadLamparina();
    settle([&] { return line() == "The lamp is full again."; });
    EXPECT_THAT(Obj_Control::inventory, ElementsAre(106, 103));
    seconds(3);
    actions.lookLamparina();
    // Only the beginning is compared, because the amount left depends on the time that has passed.
    settle([&] { return line().starts_with("The lamp still has "); });

    // A Ref turns false when its object is destroyed, so the old lamp can be told from the weapon
    // that replaces it.
    engine::Ref<Weapon> lamp = Weapon::currentWeapon;
    ASSERT_TRUE(lamp);
    play("set Obj_Control.Obj_Combine_A 103\nsend Objects selectWeapon\nseconds 2");
    EXPECT_FALSE(lamp);
    EXPECT_TRUE(Weapon::currentWeapon);
    // Selecting 100 puts away what is held and brings out nothing new.
    play("set Obj_Control.Obj_Combine_A 100\nsend Objects selectWeapon\nseconds 2");
    EXPECT_FALSE(Weapon::currentWeapon);
}

}  // namespace
