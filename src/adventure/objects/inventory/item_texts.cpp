#include "adventure/objects/inventory/item_texts.h"

#include "adventure/objects/inventory/obj_data_base.h"
#include "engine/engine.h"

using namespace engine;

// A load or a change of language rebuilds the table at any time, and the rows are blank again.
void ItemTexts::onFrame() {
    for (const Entry& item : items) {
        if (!ObjDataBase::row(item.number).labelMsg_Inv.empty()) continue;
        // A copy of its row with the texts added, since that row is shared with other numbers: the verbs stay.
        auto row = std::make_shared<ObjDataBase::Object_Class>(ObjDataBase::row(item.number));
        row->labelMsg_Inv = row->selectMsg_Inv = StringDataBase::getStringSplit(item.label);
        row->lookMsg_Inv = StringDataBase::getStringSplit(item.look);
        ObjDataBase::Obj[item.number] = row;
    }
}

void ItemTexts::onDisable() {
    for (const Entry& item : items) ObjDataBase::Obj.erase(item.number);
    if (ObjDataBase::current) ObjDataBase::Init_Obj();
}

void ItemTexts::describe(Type<ItemTexts>& type) {
    type.members<&ItemTexts::items>();
}

void ItemTexts::Entry::describe(Type<Entry>& type) {
    type.members<&Entry::number, &Entry::label, &Entry::look>();
}
