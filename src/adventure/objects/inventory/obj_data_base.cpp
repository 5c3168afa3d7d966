/*
 * Builds and reads the table that tells, for each object number, which verbs it answers and which
 * texts they show. Init_Obj fills it in an order that matters: special rows, plain items, changes
 * to those, then the numbers that share a row. Texts are picked in the language stored in current
 * while a row is built, so current must be set first, and a change of language needs updateDB.
 * Reading through row adds nothing to the table, whereas editRow makes a missing row.
 */
#include "adventure/objects/inventory/obj_data_base.h"

#include "adventure/objects/inventory/items.h"
#include "engine/engine.h"

using namespace engine;

namespace {

using Row = ObjDataBase::Object_Class;

/// An item that can be looked at, with the same texts in the scene and in the inventory.
struct PlainItem {
    int number;
    Bilingual label, select, look;
    // Null leaves the Use verb as a new row has it; a name makes it a custom action.
    const char* useMessage = nullptr;
};

constexpr const char* equip = "selectWeapon";
constexpr Bilingual keyHint{"I must find 3 Keys to open the secret compartment."};
constexpr Bilingual keroseneUse{"There is nothing to put on fire right now...", "Aqui não tem nada para queimar..."};

constexpr PlainItem plainItems[] = {
    {Item::Phone, {"Phone"}, {""}, {"I can use it to check the time..."}, "phoneTime"},
    {Item::Notes, {"Notes"}, {"Hand written notes"}, {"I think this is a poem from Ostrevan..."}},
    {Item::FirstShared, {""}, {""}, {""}, equip},
    {Item::Flashlight, {"Flashlight"}, {"My Flashlight"}, {"This is my battery Flashlight..."}, equip},
    {Item::Revolver, {"Revolver"}, {"My .38 Revolver"}, {"This is my .38 Revolver"}, equip},
    {Item::Candle, {"Candle"}, {"A Single Candle"}, {"This is a long burning Candle"}, equip},
    {Item::OldOilLamp, {"Oil Lamp"}, {"Oil Lamp"}, {"This is an old Oil Lamp"}, equip},
    {Item::Torch, {"Torch"}, {"Torch"}, {"A Burning Torch"}, equip},
    {Item::OilLamp, {"Oil Lamp"}, {"Oil Lamp"}, {"This is an Oil Lamp"}, equip},
    {Item::Photograph, {"Old Photograph"}, {"An old photograph of Amélia"}, {"I found this photograph over the table"}},
    {Item::Key1, {"Key 1"}, {"Key 1"}, keyHint},
    {Item::Key2, {"Key 2"}, {"Key 2"}, keyHint},
    {Item::Key3, {"Key 3"}, {"Key 3"}, keyHint},
    {Item::AllKeys,
     {"All Keys"},
     {"All the Keys I need to free Amélia from this torment..."},
     {"Finally I found all the needed Keys."}},
    {Item::Notebook,
     {"Notebook"},
     {"My reporter notebook."},
     {"A reporter should always carry one of these to take notes while investigating."}},
    {Item::Finger,
     {"Helena's Finger"},
     {"Helena's Finger"},
     {"I must burn her finger in the Ritual to free Amélia from this torment..."}},
    {Item::Kerosene,
     {"Kerosene", "Querosene"},
     {"Kerosene Can", "Lata de Querosene"},
     {"It's half full with highly flammable Kerosene.", "Está pela metade com Querosene altamente inflamável."},
     "reloadLamparina"},
    {Item::Diary, {"Diary"}, {"Francisco's Diary"}, {"It's Francisco's Diary describing horrible things..."}},
};

const char* inTableLanguage(const Bilingual& texts) {
    const bool portuguese = ObjDataBase::current->language == StringDataBase::Languages::Portugues;
    // An item without a Portuguese text, such as the phone, shows its English one in either
    // language.
    return portuguese && texts.portuguese ? texts.portuguese : texts.english;
}

Row& newRow(int number) {
    // Puts a fresh Row under the number instead of clearing the old one, so other numbers that
    // share the old Row are not touched.
    return *(ObjDataBase::Obj[number] = std::make_shared<Row>());
}

void addPlainItem(const PlainItem& item) {
    Row& row = newRow(item.number);
    row.Look = VerbCode::Text;
    row.labelMsg = row.labelMsg_Inv = inTableLanguage(item.label);
    row.selectMsg = row.selectMsg_Inv = inTableLanguage(item.select);
    row.lookMsg = row.lookMsg_Inv = inTableLanguage(item.look);
    if (item.useMessage) {
        row.Use = VerbCode::Custom;
        row.Use_Custom = item.useMessage;
    }
}

void addBlank() {
    Row& row = newRow(Item::Blank);
    row.Select = row.Cancel = VerbCode::Off;
    row.Inspect_On_Look = false;
    row.Inspect_Inv_Active = InspectKind::Nothing;
}

/// Every verb is on and every text is its own name, which shows a scene builder where each one appears.
void addTemplate() {
    Row& row = newRow(Item::Template);
    row.Obj_Num = Item::Template;
    row.Look = row.Use = row.Pickup = row.Talk = row.Okay = VerbCode::Text;
    auto name = [](const std::string& text, std::string& inScene, std::string& inInventory) {
        inScene = text;
        inInventory = text + "_Inv";
    };
    name("labelMsg", row.labelMsg, row.labelMsg_Inv);
    name("selectMsg", row.selectMsg, row.selectMsg_Inv);
    name("lookMsg", row.lookMsg, row.lookMsg_Inv);
    name("useMsg", row.useMsg, row.useMsg_Inv);
    name("pickMsg", row.pickMsg, row.pickMsg_Inv);
    name("talkMsg", row.talkMsg, row.talkMsg_Inv);
    name("okayMsg", row.okayMsg, row.okayMsg_Inv);
    name("cancelMsg", row.cancelMsg, row.cancelMsg_Inv);
}

void addParticulars() {
    // Has to follow addPlainItem, which makes a fresh row each time and would throw these changes
    // away.
    Row& phone = ObjDataBase::editRow(Item::Phone);
    phone.Obj_Num = Item::Phone;
    phone.Talk = VerbCode::Dialogue;
    phone.Dialog_Num = 1;
    phone.selectMsg_Inv = "My phone";
    phone.talkMsg_Inv = "There is no signal here...";

    Row& notes = ObjDataBase::editRow(Item::Notes);
    notes.Talk = VerbCode::DialogueOpening;
    notes.Dialog_Num = 3;
    notes.Inspect_Inv_Active = InspectKind::Pages;
    notes.labelMsg_Inv = "Ostrevan's Poem";
    notes.pickMsg = notes.pickMsg_Inv = notes.lookMsg;

    Row& lamp = ObjDataBase::editRow(Item::OilLamp);
    // The plain look text stays in use: lookLamparina shows it while the saved fuel is still -1.
    lamp.Look = VerbCode::Custom;
    lamp.Look_Custom = "lookLamparina";

    ObjDataBase::editRow(Item::Kerosene).useMsg_Inv = inTableLanguage(keroseneUse);
    ObjDataBase::editRow(Item::Diary).Inspect_Inv_Active = InspectKind::Pages;
}

}  // namespace

void ObjDataBase::onStart() {
    // Set before Init_Obj, which copies the texts of this language into the rows.
    current->language = StringDataBase::language();
    if (AutoLoad) Init_Obj();
}

const Row& ObjDataBase::row(int number) {
    const auto found = Obj.find(number);
    const auto own = ownTexts.find(number);
    if (own == ownTexts.end()) {
        if (found != Obj.end()) return *found->second;
        static Row missing;
        // One row serves all unknown numbers and is reset at each such reading, so changes can't
        // build up in it and a reference to it should not be kept.
        return missing = Row();
    }
    // Put together at each reading, so that it follows its row and the language.
    static std::map<int, Row> withOwnTexts;
    // A copy, so the texts filled in below never reach the table itself. An unknown number starts
    // from a default row.
    Row& read = withOwnTexts[number] = found != Obj.end() ? *found->second : Row();
    auto fill = [](std::string& text, const std::string& pair) {
        // Only gaps are filled, so a text from the table comes first. The label also stands in for
        // a missing select text.
        if (text.empty()) text = StringDataBase::getStringSplit(pair);
    };
    fill(read.labelMsg_Inv, own->second.label);
    fill(read.selectMsg_Inv, own->second.label);
    fill(read.lookMsg_Inv, own->second.look);
    return read;
}

Row& ObjDataBase::editRow(int number) {
    // Once Init_Obj has run, an edit through one number from 4 to 49 shows under all 46 of them.
    return Obj.contains(number) ? *Obj[number] : newRow(number);
}

void ObjDataBase::Init_Obj() {
    // Running this again discards earlier edits to the rows built here; rows of other numbers
    // stay.
    addBlank();
    addTemplate();
    for (const PlainItem& item : plainItems) addPlainItem(item);
    addParticulars();
    // Copies the pointer, not the row, so it must come after the plain items have made the row of
    // FirstShared.
    for (int number = Item::FirstShared + 1; number <= Item::LastShared; ++number) Obj[number] = Obj[Item::FirstShared];
}

void ObjDataBase::updateDB(int) {
    // The rows hold finished texts in one language, so a new language means building them again.
    current->language = StringDataBase::language();
    Init_Obj();
}

void ObjDataBase::describe(Type<ObjDataBase>& type) {
    using T = ObjDataBase;
    type.members<&T::current, &T::AutoLoad, &T::Version, &T::Obj, &T::ownTexts, &T::inspectOneClick, &T::useDoubleClick,
                 &T::language, &T::Init_Obj, &T::updateDB>();
}
