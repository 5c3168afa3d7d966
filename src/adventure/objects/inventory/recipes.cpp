// What comes of using one thing on another.
#include "adventure/objects/actions/console_lines.h"
#include "adventure/objects/inventory/items.h"
#include "adventure/objects/inventory/obj_control.h"
#include "adventure/objects/inventory/obj_custom.h"
#include "adventure/objects/inventory/obj_data_base.h"
#include "engine/engine.h"
#include "shell/actions_block.h"
#include "shell/feedback/console_msg.h"
#include "shell/feedback/flash_color.h"
#include "shell/game/gui_control.h"

using namespace engine;

namespace {

using namespace Item;

constexpr float useLineTime = 3;
constexpr float recipeLineTime = 5;
constexpr int explosionSound = 5, extractionSound = 6;  ///< In the hub's table.

struct Refusal {
    float upTo;  ///< Chosen by a draw from 0 to 2.
    int code;
    const char* english;
};
// Each row takes the draws above the previous upTo, up to and including its own, so the rows must
// stay in rising order. A draw of 0.6 passes 0.5 and stops at 0.7, "Better not...".
constexpr Refusal refusals[] = {
    {0.5f, 6, "Doesn't work..."},  {0.7f, 7, "Better not..."}, {1.3f, 8, "Nothing Happens..."},
    {1.8f, 9, "Do it for what?!"}, {2.0f, 5, "Nothing..."},
};

// Recipes match in either order, so one that treats its ingredients differently has to ask which
// of them are in the pair.
bool inPair(int item) {
    return Obj_Control::Obj_Combine_A == item || Obj_Control::Obj_Combine_B == item;
}

void exchange(const List<int>& removed, const List<int>& added) {
    Obj_Control::exchangeItems(removed, added);
    Obj_Control::instance->InvLastPage();
}

void say(const char* line, Typing typing = Typing::On) {
    showLine(line, recipeLineTime, typing);
}

void sayNext(const char* line) {
    queueLine(line, recipeLineTime, Typing::On);
}

// In the inventory both things are items, and both go. Otherwise the other thing is hidden in the
// scene, and only the item in Obj_Combine_A is taken.
void getPhone() {
    if (Obj_Control::Obj_Inventory) {
        exchange({Notes, Item::Template}, {Phone});
    } else {
        setShown(Obj_Control::Obj_Combined, false);
        exchange({Obj_Control::Obj_Combine_A}, {Phone});
    }
    say("Got it...");
}

void drySoap() {
    exchange({WetSoap}, {SoftSoap});
    say("Now it is not slippery anymore...");
}

void pressHardSoap() {
    say("The Soap is too hard to make an impression in it", Typing::Off);
}

void pressSoftSoap() {
    exchange({SoftSoap}, {SoapImpression});
    say("I made a deep impression of the key into the soap");
}

// Nothing is taken until all three ingredients are carried, and the File is kept. The lines are
// queued because one run can say up to three. With a SoapImpression and a File but no MetalStrip,
// the reference line and the metal line come, and the exchange is skipped.
void duplicateKey() {
    if (carried(DuplicateKey)) return sayNext("I already have a duplicate key!");
    if (!carried(SoapImpression)) return sayNext("I need some reference from original key to carve it");

    sayNext("I can use the soap impression as reference for duplicating the key");
    if (!carried(File)) sayNext("But i still need some tool to carve it with");
    if (!carried(MetalStrip)) sayNext("And i need something metallic to carve it in");
    if (!carried(File) || !carried(MetalStrip)) return;

    exchange({MetalStrip, SoapImpression}, {DuplicateKey});
    sayNext("Done!");
    sayNext("Now i have a perfect duplicate key of luxury suit");
}

void makeFireStriker() {
    exchange({Flint, Steel}, {FireStriker});
    say("I can use this to create sparks...");
}

// Hay is on both lists, so it remains beside the new BurningHay. The check keeps a second
// BurningHay from being made.
void lightHay() {
    if (carried(BurningHay)) return say("I already have some hay in flames...");
    exchange({Hay}, {Hay, BurningHay});
    say("I can use this to start a fire...");
}

void explode() {
    if (inPair(Gunpowder)) {
        Obj_Control::inventory.remove(Gunpowder);
        // Gunpowder can't run out here: when the removal leaves none, one is put back. A
        // Firecracker is not replaced.
        if (!carried(Gunpowder)) Obj_Control::inventory.push_back(Gunpowder);
    }
    if (inPair(Firecracker)) Obj_Control::inventory.remove(Firecracker);
    // The inventory was changed directly and not through exchange, so its display has to be
    // brought up to date here.
    Obj_Control::instance->Inventario_Refresh();
    Gui_Control::instance->flash_Color->FlashLongo(Flash::Failed);
    Gui_Control::instance->Play_Sound(explosionSound);
    say("WOW!!! It exploded in my hands...", Typing::Off);
}

void extractEyes() {
    Gui_Control::instance->Play_Sound(extractionSound);
    if (inPair(Spoon)) {
        exchange({Skull}, {EmptySkull, Eye, Eye});
        say("Managed to extract both eyes intact from the orbit...");
    } else {
        exchange({Skull}, {EmptySkull, Eye});
        say("Managed to extract only one eye from the orbit...");
    }
}

/// Takes any one of `these` with any one of `those`, in either order.
struct Recipe {
    List<int> these, those;
    void (*run)();

    // For {Flint} and {Steel}, a = Steel with b = Flint fails the first half and passes the
    // second. Equal lists on both sides would also match a thing with itself, which Obj_Combine
    // rules out beforehand.
    bool takes(int a, int b) const {
        return (these.contains(a) && those.contains(b)) || (these.contains(b) && those.contains(a));
    }
};

const Recipe recipes[] = {
    {{Notes}, {Item::Template}, getPhone},
    {{WetSoap}, {Cloth}, drySoap},
    {{OilLamp}, {HardSoap}, pressHardSoap},
    {{OilLamp}, {SoftSoap}, pressSoftSoap},
    {{SoapImpression, File, MetalStrip}, {SoapImpression, File, MetalStrip}, duplicateKey},
    {{Flint}, {Steel}, makeFireStriker},
    {{FireStriker}, {Hay}, lightHay},
    {{BurningHay, FireStriker}, {Gunpowder, Firecracker}, explode},
    {{Spoon, Knife}, {Skull}, extractEyes},
};

}  // namespace

// A forced refusal comes before everything, then the custom handler may take the pair over, and
// the recipes come last. Some recipes read Obj_Combine_A and Obj_Combine_B again, so these must
// still hold the pair when a recipe runs.
void Obj_Control::Obj_Combine(int type) {
    stopAllRoutines();
    const int a = Obj_Combine_A, b = Obj_Combine_B;
    if (type == Combination::Refuse) return refuse();
    if (useObjCustom && objCustom->combineObjs(a, b)) return;
    if (type == Combination::UseObject) return showLine(ObjDataBase::row(a).useMsg, useLineTime, Typing::On);
    if (type == Combination::UseItem) return showLine(ObjDataBase::row(a).useMsg_Inv, useLineTime, Typing::On);
    // A thing used on itself ends without a refusal, but only after the custom handler has had its
    // chance.
    if (a == b) return;

    for (const Recipe& recipe : recipes) {
        // The first row that takes the pair wins. Any type other than Recipe matches no row and
        // ends in refuse.
        if (type == Combination::Recipe && recipe.takes(a, b)) return recipe.run();
    }
    refuse();
}

void Obj_Control::refuse() const {
    // The last upTo is also the upper bound of the draw, so the search below stops within the
    // table.
    const float draw = randomFloat(0, std::rbegin(refusals)->upTo);
    const Refusal* refusal = refusals;
    while (draw > refusal->upTo) ++refusal;

    if (useStringDataBase) {
        Console_Msg::showMsgSeq(StringDataBase::getString(refusal->code), Narrator::Plain, recipeLineTime);
    } else {
        Console_Msg::showMsg(refusal->english);
    }
}
