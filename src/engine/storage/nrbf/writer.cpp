/*
 * Saves a described record as a byte stream. A header and a library entry come first, then the
 * root record, then a queue of what it refers to, until the queue is empty. Numbers, texts and
 * enums are written in place, while records and lists become a reference by id and join the queue
 * once. They are told apart by address, so the record must not change or move during the write.
 * One counter gives out the ids.
 */
#include <cmath>
#include <cstring>
#include <deque>
#include <map>

#include "engine/storage/nrbf.h"
#include "engine/storage/nrbf/format.h"

namespace engine::nrbf {
namespace {

constexpr std::int32_t rootId = 1, libraryId = 2, noHeaders = -1;
// The length of a short run is stored in one byte.
constexpr std::size_t longestShortRun = 255;

/// A value in a record. Nothing is written through `place`.
struct Item {
    const Kind* kind = nullptr;
    void* place = nullptr;  ///< Null for null.
    bool genericList = false;
};

/// How a member or an array's elements are declared.
struct Declaration {
    // The defaults describe a plain int, so `{}` stands for one in the member lists of enums and
    // generic lists.
    MemberType type = MemberType::Primitive;
    Primitive primitive = Primitive::Int32;
    std::string className;
};

using Members = std::vector<std::pair<std::string, Declaration>>;

std::optional<Primitive> primitiveOf(const Kind& kind) {
    switch (kind.shape) {
        case Kind::Shape::Bool: return Primitive::Boolean;
        case Kind::Shape::Int: return Primitive::Int32;
        case Kind::Shape::Float: return Primitive::Single;
        default: return {};
    }
}

[[noreturn]] void refuse(const Kind& kind) {
    throw Error("a {} cannot be saved", typeName(*kind.cppType));
}

const Kind& withoutOptional(const Kind& kind) {
    if (kind.shape != Kind::Shape::Optional) return kind;
    // Bare values carry no tag, so there is no way to mark one as null; optional enums are refused
    // along with them.
    if (primitiveOf(kind.inner()) || kind.inner().shape == Kind::Shape::Enum) refuse(kind);
    return kind.inner();
}

Item itemAt(const Kind& kind, void* place, bool genericList = false) {
    // An empty optional gives a null place, a filled one the place of its content. Either way the
    // item's kind is that of the content.
    if (kind.shape == Kind::Shape::Optional) place = kind.size(place) ? kind.element(place, 0) : nullptr;
    return {&withoutOptional(kind), place, genericList};
}

std::string classNameOf(const Kind& kind) {
    switch (kind.shape) {
        case Kind::Shape::Bool: return "System.Boolean";
        case Kind::Shape::Int: return "System.Int32";
        case Kind::Shape::Float: return "System.Single";
        case Kind::Shape::Text: return "System.String";
        case Kind::Shape::Enum: return enumClassName(kind);
        case Kind::Shape::Record: return kind.record().name;
        // Lists end up here when they are the elements of another list, so nested lists cannot be
        // saved.
        default: refuse(kind);
    }
}

bool isOwnClass(const Kind& kind) {
    return kind.shape == Kind::Shape::Record || kind.shape == Kind::Shape::Enum;
}

/// Writes the graph breadth first: a member that is a record or an array is a reference to one that follows later.
class Writer {
public:
    explicit Writer(const Layout& layout) : layout(layout) {}

    std::string write(const TypeInfo& type, void* root) {
        tag(RecordType::Header);
        for (std::int32_t field : {rootId, noHeaders, majorVersion, minorVersion}) int32(field);
        tag(RecordType::Library);
        int32(libraryId);
        text(layout.library);

        writeRecord(rootId, type, root);
        // Writing the front item may append more. A deque keeps references to its elements valid
        // when it grows at the end, so the front can stay until it is written.
        for (; !waiting.empty(); waiting.pop_front()) writeWaiting(waiting.front().first, waiting.front().second);
        tag(RecordType::End);
        return std::move(bytes);
    }

private:
    template <class Code>
    void tag(Code code) {
        // Keeps the low byte and drops the rest, which `int32` and `text` rely on.
        bytes.push_back(static_cast<char>(code));
    }

    void int32(std::int32_t value) {
        // Low byte first: 258 becomes 2, 1, 0, 0.
        for (int shift = 0; shift < 32; shift += 8) tag(static_cast<std::uint32_t>(value) >> shift);
    }

    void text(std::string_view value) {
        std::size_t length = value.size();
        // The length in bytes goes first, seven bits at a time from the low end, with the high bit
        // set while more follow. A length of 300 becomes 172 and 2.
        for (; length >= 0x80; length >>= 7) tag(length | 0x80);
        tag(length);
        bytes += value;
    }

    void single(float value) {
        // The reader turns such numbers away, so the result would not load again.
        if (!std::isfinite(value)) throw Error("a number that is not finite cannot be saved");
        std::int32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        int32(bits);
    }

    std::string listClassOf(const Kind& element) const {
        const std::string library = isOwnClass(element) ? layout.library : "mscorlib";
        return fmt::format("{}[[{}, {}]]", listClass, classNameOf(element), library);
    }

    // `kind` has to be free of its optional, as `itemAt` and `withoutOptional` leave it. A list of
    // ints is declared as a primitive array, a list of records called Door as the class `Door[]`,
    // and a generic list by its full class name.
    Declaration declare(const Kind& kind, bool genericList) const {
        if (const auto primitive = primitiveOf(kind)) return {MemberType::Primitive, *primitive};
        if (kind.shape == Kind::Shape::Text) return {MemberType::String};
        if (kind.shape != Kind::Shape::List) return {MemberType::Class, {}, classNameOf(kind)};

        const Kind& element = withoutOptional(kind.inner());
        if (genericList) return {MemberType::SystemClass, {}, listClassOf(element)};
        if (const auto primitive = primitiveOf(element)) return {MemberType::PrimitiveArray, *primitive};
        if (element.shape == Kind::Shape::Text) return {MemberType::StringArray};
        return {MemberType::Class, {}, classNameOf(element) + "[]"};
    }

    void writeDetails(const Declaration& declared) {
        if (declared.type == MemberType::Primitive || declared.type == MemberType::PrimitiveArray) {
            tag(declared.primitive);
        }
        if (!declared.className.empty()) text(declared.className);
        if (declared.type == MemberType::Class) int32(libraryId);
    }

    /// The first instance of a class spells out its members; later ones point back to it.
    void beginInstance(std::int32_t id, RecordType type, const std::string& name, FunctionRef<Members()> describe) {
        // `emplace` leaves a known name alone, so `first` holds the id of the instance that
        // carries the description.
        const auto [first, isNew] = classes.emplace(name, id);
        tag(isNew ? type : RecordType::ClassWithId);
        int32(id);
        if (!isNew) return int32(first->second);

        const Members members = describe();
        text(name);
        int32(static_cast<std::int32_t>(members.size()));
        // Names, types and details each form a run of their own. For an int `a` and a text `b`
        // that is a, b, Primitive, String, Int32.
        for (const auto& member : members) text(member.first);
        for (const auto& member : members) tag(member.second.type);
        for (const auto& member : members) writeDetails(member.second);
        if (type == RecordType::ClassWithMembersAndTypes) int32(libraryId);
    }

    void writeRecord(std::int32_t id, const TypeInfo& type, void* record) {
        // Gathered first, because the class description precedes the values and both must list the
        // same members in the same order.
        std::vector<std::pair<std::string, Item>> items;
        for (const Field& field : type.fields) {
            if (field.isStatic || !field.address) continue;
            const std::string fullName = type.name + "." + field.name;
            const bool isList = std::count(layout.lists.begin(), layout.lists.end(), fullName) > 0;
            items.emplace_back(field.name, itemAt(field.kind(), field.address(field.declarer(record)), isList));
        }
        beginInstance(id, RecordType::ClassWithMembersAndTypes, type.name, [&] {
            Members members;
            for (const auto& [name, item] : items) members.emplace_back(name, declare(*item.kind, item.genericList));
            return members;
        });
        for (const auto& named : items) writeValue(named.second);
    }

    void writeValue(const Item& item) {
        if (!item.place) return tag(RecordType::Null);
        const Kind& kind = *item.kind;
        switch (kind.shape) {
            case Kind::Shape::Bool: return tag(kind.get(item.place).toBool());
            case Kind::Shape::Int: return int32(static_cast<std::int32_t>(kind.get(item.place).toInt()));
            case Kind::Shape::Float: return single(static_cast<float>(kind.get(item.place).toNumber()));
            case Kind::Shape::Text:
                tag(RecordType::String);
                // Equal texts are not shared; each gets a fresh id.
                int32(++lastId);
                return text(kind.get(item.place).toText());
            case Kind::Shape::Enum:
                // A value that nothing can refer to has a negative number.
                beginInstance(-++lastId, RecordType::ClassWithMembersAndTypes, enumClassName(kind), [] {
                    return Members{{std::string(enumValue), {}}};
                });
                return int32(kind.getEnum(item.place));
            default: return writeReference(item);
        }
    }

    // A place met before gets the id it already has. Kind and flag are part of the key because a
    // record can share its address with its first member, and a generic list shares both place and
    // kind with its array.
    void writeReference(const Item& item) {
        const auto [known, isNew] = ids.emplace(std::tuple(item.place, item.kind, item.genericList), lastId + 1);
        // The counter moves just for new items, to the very id tried above: with `lastId` at 2 the
        // first reference gets 3.
        if (isNew) waiting.emplace_back(++lastId, item);
        tag(RecordType::Reference);
        int32(known->second);
    }

    void writeWaiting(std::int32_t id, Item item) {
        if (item.kind->shape == Kind::Shape::Record) return writeRecord(id, item.kind->record(), item.place);
        if (item.genericList) return writeGenericList(id, item);
        writeArray(id, *item.kind, item.place);
    }

    void writeGenericList(std::int32_t id, const Item& list) {
        const std::string name = listClassOf(withoutOptional(list.kind->inner()));
        beginInstance(id, RecordType::SystemClassWithMembersAndTypes, name, [&] {
            return Members{{std::string(listItems), declare(*list.kind, false)},
                           {std::string(listSize), {}},
                           {std::string(listVersion), {}}};
        });
        // The same place is queued a second time without the flag, and so is written as a plain
        // array under its own id.
        writeReference({list.kind, list.place, false});
        int32(static_cast<std::int32_t>(list.kind->size(list.place)));
        int32(0);
    }

    void beginArray(std::int32_t id, const Declaration& element, std::int32_t length) {
        // Arrays of classes state their shape, dimensions and element type; for the other two the
        // record type implies them.
        const bool ofClass = element.type == MemberType::Class;
        tag(ofClass                              ? RecordType::Array
            : element.type == MemberType::String ? RecordType::StringArray
                                                 : RecordType::PrimitiveArray);
        int32(id);
        if (ofClass) {
            tag(ArrayShape::Single);
            int32(1);  // Dimensions.
        }
        int32(length);
        if (ofClass) tag(element.type);
        writeDetails(element);
    }

    void writeArray(std::int32_t id, const Kind& kind, void* array) {
        const std::size_t length = kind.size(array);
        beginArray(id, declare(withoutOptional(kind.inner()), false), static_cast<std::int32_t>(length));
        std::size_t nulls = 0;
        for (std::size_t i = 0; i < length; ++i) {
            const Item element = itemAt(kind.inner(), kind.element(array, i));
            if (element.place) {
                // Nulls are held back until a value or the end follows. For null, null, A, null
                // that gives a short run of 2, A and a single null.
                writeNulls(std::exchange(nulls, 0));
                writeValue(element);
            } else {
                ++nulls;
            }
        }
        writeNulls(nulls);
    }

    void writeNulls(std::size_t count) {
        if (count > longestShortRun) {
            tag(RecordType::LongNullRun);
            int32(static_cast<std::int32_t>(count));
        } else if (count > 1) {
            tag(RecordType::ShortNullRun);
            tag(count);
        } else if (count == 1) {
            tag(RecordType::Null);
        }
    }

    const Layout& layout;
    std::string bytes;
    // The root and the library have the first two ids, so the next one given out is 3.
    std::int32_t lastId = libraryId;
    std::map<std::string, std::int32_t> classes;
    std::map<std::tuple<void*, const Kind*, bool>, std::int32_t> ids;
    std::deque<std::pair<std::int32_t, Item>> waiting;
};

}  // namespace

std::string write(const TypeInfo& type, const void* record, const Layout& layout) {
    return Writer(layout).write(type, const_cast<void*>(record));
}

}  // namespace engine::nrbf
