/*
 * Reads, writes and fills values whose C++ type is known only through a Kind. A kind's own getter,
 * setter or reader comes first; otherwise its shape decides, and lists, optionals and records
 * recurse into their elements or fields. Data from files enters through Kind::read, which attaches
 * the place in the file to errors, and simple shapes then go on to the same setter that code uses.
 * Containers are refilled with new elements before these are set, so nothing of the old content
 * remains.
 */
#include "engine/core/text.h"
#include "engine/scene/describe/type_info.h"

namespace engine {
namespace {

using Shape = Kind::Shape;

// Only a bare none counts; a quoted "none" is ordinary text, so an asset of that name can still be
// given.
bool isNothing(const Data& data) {
    return data.isNull() || (data.isScalar() && !data.quoted && data.scalar == "none");
}

/// Scalars stay texts: the kind that takes them knows how to read them.
Value toValue(const Data& data) {
    if (data.isMap()) data.fail("a map does not fit here");
    // A null inside a list becomes an empty Value and keeps its position.
    if (!data.isList()) return data.isNull() ? Value() : Value(data.scalar);
    Value::Items items;
    for (const Data& item : data.items) items.push_back(toValue(item));
    return items;
}

int enumNumber(const Kind& kind, const Value& value) {
    std::string text = value.toText();
    std::vector<std::string_view> names;
    for (const auto& [number, name] : kind.enumerators) {
        // Names are tried before numbers, so an enumerator wins even if its name looks like a
        // number.
        if (name == text) return number;
        names.push_back(name);
    }
    // An empty text that matches no name counts as 0. Numbers are accepted because Kind::get gives
    // a number for a value without a name, and that must be settable again.
    std::optional<long long> number = text.empty() ? 0 : parseInt(text);
    // Converting to int and back refuses numbers that an int cannot hold.
    if (!number || *number != static_cast<int>(*number))
        throw Error("'{}' is none of {}", text, fmt::join(names, ", "));
    return static_cast<int>(*number);
}

void readUnlocated(const Kind& kind, void* place, const Data& data, const ReadContext& context) {
    // An asset uses its reader only for a map, which is a record written in place. A plain name
    // goes on to the switch and is loaded by the setter. For other shapes a reader replaces the
    // handling below entirely.
    if (kind.reader && (kind.shape != Shape::Asset || data.isMap())) return kind.reader(place, data, context);
    switch (kind.shape) {
        case Shape::Reference: return kind.set(place, context.resolve(data));
        case Shape::Asset: return kind.set(place, isNothing(data) ? Value() : Value(data.text()));
        case Shape::Record: return readFields(kind.record(), place, data, context);
        case Shape::Optional:
            // The element is made anew even if there was one, so fields that the data leaves out
            // get their defaults and not their earlier values.
            kind.refill(place, isNothing(data) ? 0 : 1);
            if (!isNothing(data)) kind.inner().read(kind.element(place, 0), data, context);
            return;
        case Shape::List:
            // A std::array throws here when the length differs, before any element has been read.
            kind.refill(place, data.list().size());
            for (std::size_t i = 0; i < data.items.size(); ++i) {
                kind.inner().read(kind.element(place, i), data.items[i], context);
            }
            return;
        case Shape::Text: return kind.set(place, data.isNull() ? "" : data.text());
        case Shape::Numbers:
        case Shape::Other: return kind.set(place, toValue(data));
        // Truth values, numbers and enums arrive as text, which their setters convert.
        default: return kind.set(place, data.text());
    }
}

/// Gives an error that `action` throws the place of `data`, unless it has a place already.
void locating(const Data& data, FunctionRef<void()> action) {
    try {
        action();
    } catch (const DataError&) {
        // Reads nest, so the error keeps the place of the innermost node, such as one list item,
        // and not that of the whole list.
        throw;
    } catch (const std::exception& problem) {
        data.fail(problem.what());
    }
}

}  // namespace

Value Kind::get(const void* place) const {
    if (getter) return getter(place);
    // `element` takes a non-const pointer because setting uses it too; here the elements are only
    // read.
    void* container = const_cast<void*>(place);
    switch (shape) {
        case Shape::Enum:
            for (const auto& [number, name] : enumerators) {
                if (number == getEnum(place)) return name;
            }
            // A value without a name is given as its number.
            return getEnum(place);
        case Shape::Optional: return size(place) ? inner().get(element(container, 0)) : Value();
        case Shape::List: {
            Value::Items items;
            for (std::size_t i = 0; i < size(place); ++i) items.push_back(inner().get(element(container, i)));
            return items;
        }
        // Reached by kinds without a getter, such as records and curves; the text is for display
        // and cannot be set back.
        default: return "<" + typeName(*cppType) + ">";
    }
}

void Kind::set(void* place, const Value& value) const {
    if (setter) return setter(place, value);
    if (shape == Shape::Enum) return setEnum(place, enumNumber(*this, value));
    if (shape == Shape::Optional) {
        // None empties the optional; any other value goes into a new element.
        refill(place, value.isNone() ? 0 : 1);
        if (!value.isNone()) inner().set(element(place, 0), value);
        return;
    }
    // A list accepts items or none, and none counts as a list of length 0. Records and other
    // shapes without a setter end up here as well.
    if (shape != Shape::List || !(value.items() || value.isNone())) {
        throw Error("a {} cannot be set to '{}'", typeName(*cppType), value.toText());
    }
    refill(place, value.items() ? value.items()->size() : 0);
    // `refill` has made exactly as many elements as there are items, so the index fits both; after
    // none the loop does not run.
    for (std::size_t i = 0; i < size(place); ++i) inner().set(element(place, i), (*value.items())[i]);
}

void Kind::read(void* place, const Data& data, const ReadContext& context) const {
    locating(data, [&] { readUnlocated(*this, place, data, context); });
}

// Fields are set in the order of the data, and those set before a failing entry keep their new
// values.
void readFields(const TypeInfo& type, void* owner, const Data& data, const ReadContext& context,
                std::string_view ignoredKey) {
    for (const Data& entry : data.entries()) {
        // The caller has dealt with this key already, as readRecordAsset does with "base".
        if (!ignoredKey.empty() && entry.key == ignoredKey) continue;
        const Field* field = type.field(entry.key);
        // Unknown keys are errors, so a misspelt field name does not pass unnoticed.
        if (!field) entry.fail(fmt::format("{} has no such field", type.name));
        if (field->isStatic || !field->writable) entry.fail("this field cannot be set from a file");
        // Locates errors that arise around the read as well, such as one thrown by `visit` itself.
        locating(entry,
                 [&] { field->visit(owner, true, [&](void* place) { field->kind().read(place, entry, context); }); });
    }
}

// Kept out of the header so that the templates that call it need not each build the message.
void detail::throwWrongLength(std::size_t wanted, std::size_t given) {
    throw Error("a list of {} is needed, not of {}", wanted, given);
}

void detail::throwWrongTarget(const Value& value, const std::type_info& wanted) {
    throw Error("'{}' has no {}", value.toText(), typeName(wanted));
}

}  // namespace engine
