/*
 * Lends its entries' labels and descriptions to a shared map, keyed by item number, and withdraws
 * them when disabled.
 */
#include "adventure/objects/inventory/item_texts.h"

#include "adventure/objects/inventory/obj_data_base.h"
#include "engine/engine.h"

using namespace engine;

void ItemTexts::onEnable() {
    // If two entries share a number, the later one replaces the earlier.
    for (const Entry& item : items) ObjDataBase::ownTexts[item.number] = {item.label, item.look};
}

// What the scene changed in the table ends with it too.
void ItemTexts::onDisable() {
    for (const Entry& item : items) ObjDataBase::ownTexts.erase(item.number);
    if (ObjDataBase::current) ObjDataBase::Init_Obj();
}

void ItemTexts::describe(Type<ItemTexts>& type) {
    type.members<&ItemTexts::items>();
}

void ItemTexts::Entry::describe(Type<Entry>& type) {
    type.members<&Entry::number, &Entry::label, &Entry::look>();
}
