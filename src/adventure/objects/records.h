#pragma once

#include "engine/scene/describe/type.h"

// A save record's fields have the names of its component's, so the two descriptions are enough to copy between them.

template <class Record>
Record filledFrom(const engine::Component& component, Record record) {
    void* source = engine::ownerOf(const_cast<engine::Component&>(component));
    for (const engine::Field& field : engine::typeOf<Record>().fields) {
        field.set(&record, component.type().field(field.name)->get(source));
    }
    return record;
}

template <class Record>
void restoreFrom(Record record, engine::Component& component) {
    for (const engine::Field& field : engine::typeOf<Record>().fields) {
        component.type().field(field.name)->set(engine::ownerOf(component), field.get(&record));
    }
}
