#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/describe/type.h"

/// Described records as MS-NRBF streams, the format of the save files.
///
/// A record is a class of its type's name (`KVAssets.SaveData`), with its described fields as members, in order:
///
/// | Field                                             | In the stream                                            |
/// |---------------------------------------------------|----------------------------------------------------------|
/// | `bool`, `int`, `float`, `std::string`             | the same                                                 |
/// | an enumeration, declared inside a class           | a class `Owner+Name` with the one member `value__`       |
/// | a record                                          | a class; one that is reached twice is written once       |
/// | `List`, `std::vector` or `std::array` of these    | an array, or a generic list where `Layout::lists` says so |
/// | `std::optional` or `std::shared_ptr` of a text, a record or a list | the same, or null                       |
namespace engine::nrbf {

struct Layout {
    std::string library;             ///< The name of the library that the record classes are said to come from.
    std::vector<std::string> lists;  ///< The members that are generic lists, as "SaveSlot.inventorySaved".
};

std::string write(const TypeInfo& type, const void* record, const Layout& layout);
void read(const TypeInfo& type, void* record, std::string_view bytes);

/// Throws when a field is of a type that the table above does not name, or a number is not finite.
template <class Record>
std::string write(const Record& record, const Layout& layout) {
    return write(typeOf<Record>(), &record, layout);
}

/// Members are matched by name: strange ones are passed over and missing ones keep their defaults. A null text or list
/// reads as empty where the field cannot be null, and a record that is referred to twice comes back as two copies.
/// Throws an `Error` that says why when the stream is damaged, or holds another class, type or fixed length.
template <class Record>
Record read(std::string_view bytes) {
    Record record{};
    read(typeOf<Record>(), &record, bytes);
    return record;
}

}  // namespace engine::nrbf
