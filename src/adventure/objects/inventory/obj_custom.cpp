/*
 * Runs the special effects of single items: combining pairs, eating, opening, and taking up
 * weapons or refilling the lamp. combineObjs remembers the offered pair and hands it to the method
 * that fits; some of the other actions are named as strings in the object table. The helpers
 * exchange and replace edit the static inventory of Obj_Control, and invAutoSelect then redraws it
 * and selects the result. The lamp methods share the ammo record of Weapon, where the lamp's fuel
 * is kept as ammunition.
 */
#include "adventure/objects/inventory/obj_custom.h"

#include "adventure/objects/actions/console_lines.h"
#include "adventure/objects/inventory/items.h"
#include "adventure/objects/inventory/obj_control.h"
#include "adventure/objects/inventory/obj_data_base.h"
#include "engine/engine.h"
#include "engine/scene/scene_time.h"
#include "shell/feedback/console_msg.h"
#include "shell/feedback/flash_color.h"
#include "shell/game/control_0.h"
#include "shell/game/gui_control.h"
#include "shooting/weapons/firearm/weapon.h"
#include "shooting/weapons/player/player_fps.h"

using namespace engine;

namespace {

using namespace Item;

constexpr float actionLineTime = 7;
constexpr int minutesToMidnight = 10;  ///< From the loading of the scene.
constexpr int midnightSounds[] = {5, 1};
constexpr int discoveryFlash = 4;

constexpr float weaponChangeTime = 0.25f;
// lampSlot is both the player's weapon index and the lamp's index in Weapon's ammo arrays.
constexpr int candleSlot = 3, lampSlot = 6;
constexpr int fuelPerCan = 100;
constexpr int neverLit = -1;

/// Codes of the string table.
enum Line { NoWeapon = 101, NoLamp = 110, LampRefilled = 111, NoKerosene = 112, FuelBefore = 113, FuelAfter = 114 };

void say(const std::string& line, Typing typing = Typing::On) {
    showLine(line, actionLineTime, typing);
}

void say(Line line) {
    Console_Msg::showMsg(StringDataBase::getString(line));
}

void flash(int colour) {
    Gui_Control::instance->flash_Color->FlashLongo(colour);
}

/// Shows the last of the new items.
void exchange(const List<int>& removed, const List<int>& added) {
    // The added list must not be empty, since its last entry is selected. exchangeItems does not
    // redraw; invAutoSelect does.
    Obj_Control::exchangeItems(removed, added);
    Obj_Control::instance->invAutoSelect(added.back());
}

/// The new item takes the old one's place in the inventory. False when the old one is not carried.
bool replace(int item, int replacement) {
    // Only one entry is replaced and nothing is redrawn, so a caller follows up with invAutoSelect
    // or exchange.
    const int place = Obj_Control::inventory.indexOf(item);
    if (place >= 0) Obj_Control::inventory[place] = replacement;
    return place >= 0;
}

/// Tells the player when there is nobody to hold anything.
Player_FPS* holder() {
    const Ref<Player_FPS>& player = Player_FPS::selectedPlayer;
    if (player && player->object().activeInHierarchy()) return player.get();
    Console_Msg::showMsg("I can't use it right now...");
    return nullptr;
}

bool holdsLamp() {
    return Weapon::currentWeapon && Player_FPS::selectedPlayer && Player_FPS::selectedPlayer->wepIndex == lampSlot;
}

}  // namespace

bool Obj_Custom::checkObjs(int objectA, int objectB, bool ambos) const {
    return (objectA == objA && objectB == objB) || (ambos && objectA == objB && objectB == objA);
}

bool Obj_Custom::combineObjs(int objectA, int objectB) {
    // Stored first, because checkObjs compares each recipe with these fields.
    objA = objectA;
    objB = objectB;
    if (checkObjs(Scissors, RatPoster, true)) {
        cutRatPoster();
    } else if (checkObjs(PaperRat, CircusSign, true)) {
        pasteRatSign();
    } else if (checkObjs(DirtyPlate, Cloth, true)) {
        cleanPlate();
    } else {
        return false;
    }
    return true;
}

void Obj_Custom::cutRatPoster() {
    if (!carried(RatPoster)) return Obj_Control::instance->Obj_Combine(Combination::Refuse);
    // The scissors are kept: [784, 781] becomes [784, 782, 783], with 783 selected.
    exchange({RatPoster}, {CutPoster, PaperRat});
    say("The Rat is Cut!");
}

void Obj_Custom::pasteRatSign() {
    if (!carried(PaperRat) || !carried(CircusSign)) return;
    exchange({PaperRat, CircusSign}, {RatCircusSign});
    say("Now we have a Rat Circus!");
}

void Obj_Custom::cleanPlate() {
    exchange({DirtyPlate}, {CleanPlate});
    say("Clean!");
}

void Obj_Custom::phoneTime() {
    // Only full minutes count: at 150 seconds, 2 have passed and 8 remain, and from 600 seconds on
    // it is midnight.
    const int minutesLeft = minutesToMidnight - static_cast<int>(sceneTime() / 60);
    if (minutesLeft > 0) return say(fmt::format("Still {} minutes remaining until MidNight...", minutesLeft));
    flash(Flash::Failed);
    say("It is already MidNight!!");
    for (int sound : midnightSounds) Gui_Control::instance->Play_Sound(sound);
}

void Obj_Custom::knowAboutkeysInsideShoes() {
    ObjDataBase::editRow(Shoes).Use = VerbCode::Custom;
}

void Obj_Custom::keysInsideShoes() {
    Obj_Control::instance->deselectObj(true, true);
    // Turned off again, after knowAboutkeysInsideShoes turned it on, so that the key is not
    // offered twice.
    ObjDataBase::editRow(Shoes).Use = VerbCode::Off;
    Obj_Control::inventory.push_back(ShoeKey);
    Obj_Control::instance->InvLastPage();
    say("There is a Key hidden inside!");
}

void Obj_Custom::openPlumberBag() {
    // The carried file is itself the record that the bag has been searched; no separate flag is
    // kept.
    if (carried(File)) return say("There is nothing else usefull in here...");
    exchange({}, {File});
    say("There is a file inside bag!");
}

void Obj_Custom::eatSpaguetti() {
    exchange({Spaghetti}, {DirtyPlate});
    say("Yamm yamm yamm...");
}

void Obj_Custom::eatCroissant() {
    // Swapped where it lies, unlike exchange, which would move it to the end. Without a croissant
    // nothing happens.
    if (!replace(Croissant, BittenCroissant)) return;
    Obj_Control::instance->invAutoSelect(BittenCroissant);
    flash(Flash::Failed);
    say("It tastes good but I'm not really feeling very well yet... can't eat it anymore.", Typing::Off);
}

void Obj_Custom::openCapsule() {
    if (!replace(Capsule, OpenCapsule)) return;
    Obj_Control::instance->invAutoSelect(OpenCapsule);
    flash(discoveryFlash);
    say("It's full of small green leaves! Is this a placebo or they are trying to intoxicate me with poisonous "
        "plants?!",
        Typing::Off);
}

// The reverse of openCapsule: both use the same place in the list, so the capsule can be opened
// and closed repeatedly.
void Obj_Custom::closeCapsule() {
    if (replace(OpenCapsule, Capsule)) Obj_Control::instance->invAutoSelect(Capsule);
}

void Obj_Custom::getCapInSoup() {
    if (!replace(SoupWithCapsule, Soup)) return;
    // [998, 2] becomes [999, 2, 1000]: the soup keeps its place and exchange selects the capsule.
    exchange({}, {Capsule});
    say("Got it! Why he put it into my soup? I wonder what is inside...", Typing::Off);
}

void Obj_Custom::selectWeapon() {
    // Must be read before deselectObj sets Obj_Combine_A back to 0. With an offSetIndex of 100,
    // item 102 gives index 2; a number outside weapons is ignored without a message.
    const int index = Obj_Control::Obj_Combine_A - offSetIndex;
    Player_FPS* player = weapons.hasIndex(index) ? holder() : nullptr;
    if (!player) return;

    if (Ref<Weapon> held = Weapon::currentWeapon) {
        if (index != 0) held->translateFactor = weaponChangeTime;
        held->drop();
        Obj_Control::instance->deselectObj(true, true);
        // Index 0 stands for empty hands: the held weapon is dropped and no other follows.
        if (index == 0) return;
        Control_0::instance->lockCursor(false);
        changeWepIndex = index;
        // A change that is still waiting is cancelled, so two quick choices lead to one change, to
        // the second weapon.
        stop("changeWepCall");
        start("changeWepCall", changeWepCall());
    } else {
        player->changeWeapon(weapons[index], true);
        Control_0::instance->lockCursor(false);
        Obj_Control::instance->deselectObj(true, true);
    }
    if (Control_0::html5) Control_0::instance->lockCursor(true);
}

Routine Obj_Custom::changeWepCall() {
    co_await nextFrame();
    co_await seconds(weaponChangeTime);
    // The player may have become inactive during the wait, so the holder is asked for again.
    if (Player_FPS* player = holder()) player->changeWeapon(weapons[changeWepIndex], true);
}

void Obj_Custom::getLamparina() {
    if (Control_0::gameMode != Mode::Play) return;
    if (Weapon::currentWeapon) {
        if (holdsLamp() && Weapon::currentWeapon->ammo == 0 && carried(OilLamp)) reloadLamparina();
        return;
    }
    // The lamp comes first while its total is at least 1. The candle is the fallback, and without
    // either the player is told so.
    const bool lampBurns = carried(OilLamp) && Weapon::weaponsAmmoSave.ammoTotal[lampSlot] >= 1;
    if (!lampBurns && !carried(Candle)) return say(NoWeapon);
    if (Player_FPS* player = holder()) player->changeWeapon(lampBurns ? lampSlot : candleSlot, true);
}

void Obj_Custom::reloadLamparina() {
    if (!carried(OilLamp) || !carried(Kerosene)) {
        if (carried(Kerosene)) say(NoLamp);
        if (carried(OilLamp)) say(NoKerosene);
        return;
    }
    Obj_Control::instance->deselectObj(true, true);
    Obj_Control::inventory.remove(Kerosene);
    Obj_Control::instance->Inventario_Refresh();
    // Added before the reload or weapon change below, so that the new fuel is already counted by
    // then: a total of 20 becomes 120.
    Weapon::weaponsAmmoSave.ammoTotal[lampSlot] += fuelPerCan;
    if (holdsLamp()) {
        Weapon::currentWeapon->reload();
    } else if (Player_FPS* player = holder()) {
        player->changeWeapon(lampSlot, true);
    }
    say(LampRefilled);
}

void Obj_Custom::lookLamparina() {
    if (!carried(OilLamp)) return;
    const int fuel = Weapon::weaponsAmmoSave.ammoLast[lampSlot];
    // neverLit is -1, so it has to be tested before the check for 0 or less, which would otherwise
    // report a lack of kerosene.
    if (fuel == neverLit) {
        Console_Msg::showMsg(StringDataBase::getString(ObjDataBase::row(OilLamp).lookMsg_Inv));
    } else if (fuel <= 0) {
        say(NoKerosene);
    } else {
        Console_Msg::showMsg(StringDataBase::getString(FuelBefore) + std::to_string(fuel) +
                             StringDataBase::getString(FuelAfter));
    }
}

void Obj_Custom::describe(Type<Obj_Custom>& type) {
    using T = Obj_Custom;
    type.members<&T::Version, &T::objCustomSave, &T::objA, &T::objB, &T::offSetIndex, &T::weapons,
                 &T::changeWepIndex>();
    // The object table holds some of these names as strings, such as phoneTime and
    // reloadLamparina, so renaming such a method means changing the table as well.
    type.members<&T::combineObjs, &T::checkObjs, &T::cutRatPoster, &T::pasteRatSign, &T::cleanPlate, &T::phoneTime,
                 &T::knowAboutkeysInsideShoes, &T::keysInsideShoes, &T::openPlumberBag, &T::eatSpaguetti,
                 &T::eatCroissant, &T::openCapsule, &T::closeCapsule, &T::getCapInSoup, &T::selectWeapon,
                 &T::getLamparina, &T::reloadLamparina, &T::lookLamparina, &T::changeWepCall>();
}

void ObjCustomSave::describe(Type<ObjCustomSave>& type) {
    type.members<&ObjCustomSave::ammoA, &ObjCustomSave::ammoB, &ObjCustomSave::testBool>();
}
