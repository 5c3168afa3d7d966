/*
 * Loads a byte stream into a described record. The bytes become a graph of nodes, then one walk
 * from the root slot writes the values straight into the record. The walk follows the described
 * fields and looks each one up by name in its node, so members of the stream without a field are
 * ignored. `fillRecord`, `fill` and `fillList` call one another for nested values, and all of them
 * draw on one shared allowance of values.
 */
#include <cmath>
#include <span>

#include "engine/storage/nrbf.h"
#include "engine/storage/nrbf/format.h"
#include "engine/storage/nrbf/graph.h"

namespace engine::nrbf {
namespace {

/// So many bytes of text count as one value: a long text can be referred to many times over.
constexpr std::size_t bytesPerValue = 16;

bool isNull(const Slot& slot) {
    return std::holds_alternative<std::monostate>(slot);
}

/// Copies a graph into described records. The descriptions lead, so nothing but their own types is ever made.
class RecordFiller {
public:
    explicit RecordFiller(const Graph& graph) : graph(graph) {}

    void fillRecord(const TypeInfo& type, void* record, const Slot& slot, int depth) {
        const Node& node = instanceOf(slot, type.name);
        // Paid again on each visit, even to a node seen before. A type of 5 fields met by a node
        // of 7 slots costs 12.
        spend(type.fields.size() + node.slots.size());
        for (const Field& field : type.fields) {
            const Slot* value = member(node, field.name);
            // A field that the stream lacks keeps the value it had in the record.
            if (!value || field.isStatic || !field.writable) continue;
            place = {&type, &field};
            field.visit(record, true, [&](void* target) { fill(field.kind(), target, *value, depth + 1); });
        }
    }

private:
    [[noreturn]] void fail(std::string_view problem) const {
        if (!place.first) throw Error("{}", problem);
        throw Error("{}.{}: {}", place.first->name, place.second->name, problem);
    }

    void fill(const Kind& kind, void* target, const Slot& slot, int depth) {
        // Lists, optionals and fields each add a level, so a chain of links that leads back to
        // itself ends here or in `spend`.
        if (depth > depthLimit) fail("records are nested too deeply");
        switch (kind.shape) {
            case Kind::Shape::Bool: return kind.set(target, primitive<bool>(slot));
            case Kind::Shape::Int: return kind.set(target, primitive<std::int32_t>(slot));
            case Kind::Shape::Float: return kind.set(target, finiteNumber(slot));
            case Kind::Shape::Text: return kind.set(target, text(slot));
            case Kind::Shape::Enum: return kind.setEnum(target, enumerator(kind, slot));
            case Kind::Shape::Record: return fillRecord(kind.record(), target, slot, depth);
            case Kind::Shape::List: return fillList(kind, target, elements(slot), depth);
            // The slot itself serves as a list of one, or of none when it is null.
            case Kind::Shape::Optional: return fillList(kind, target, {&slot, isNull(slot) ? 0u : 1u}, depth);
            default: fail("a field of this type cannot be loaded");
        }
    }

    void fillList(const Kind& kind, void* target, std::span<const Slot> slots, int depth) {
        // Charged before `refill`, so that an excessive count fails before room is made for it.
        spend(slots.size());
        kind.refill(target, slots.size());
        for (std::size_t i = 0; i < slots.size(); ++i) fill(kind.inner(), kind.element(target, i), slots[i], depth + 1);
    }

    template <class T>
    T primitive(const Slot& slot) const {
        const T* value = std::get_if<T>(&slot);
        if (!value) fail("a value of another type");
        return *value;
    }

    double finiteNumber(const Slot& slot) const {
        const float number = primitive<float>(slot);
        if (!std::isfinite(number)) fail("a number that is not finite");
        return number;
    }

    std::string text(const Slot& slot) {
        if (isNull(slot)) return {};
        const Node& node = linked(slot);
        if (node.shape != Node::Shape::Text) fail("expected a text");
        // A text of 40 bytes costs 2, one below 16 bytes nothing beyond its slot.
        spend(node.text.size() / bytesPerValue);
        return node.text;
    }

    int enumerator(const Kind& kind, const Slot& slot) const {
        return primitive<std::int32_t>(requiredMember(instanceOf(slot, enumClassName(kind)), enumValue));
    }

    /// Of an array, or the part of a generic list's array that is in use.
    std::span<const Slot> elements(const Slot& slot) const {
        if (isNull(slot)) return {};
        const Node& node = linked(slot);
        if (node.shape == Node::Shape::Array) return node.slots;
        // A generic list's class name goes on with its element type, so just the start is
        // compared.
        if (!node.layout || !node.layout->name.starts_with(listClass)) fail("expected an array or a list");

        const Node& items = linked(requiredMember(node, listItems));
        const std::int32_t size = primitive<std::int32_t>(requiredMember(node, listSize));
        // The size may be below the array's length: size 3 over 4 slots yields the first three. A
        // negative size is ruled out before the cast, which would turn it into a huge number.
        if (items.shape != Node::Shape::Array || size < 0 || std::size_t(size) > items.slots.size()) {
            fail("a list does not fit its array");
        }
        return {items.slots.data(), std::size_t(size)};
    }

    const Node& linked(const Slot& slot) const { return graph.nodes.at(primitive<Link>(slot).id); }

    const Node& instanceOf(const Slot& slot, const std::string& className) const {
        // Null fails here as well, so a record that may be null has to be described as optional.
        const Node* node = std::holds_alternative<Link>(slot) ? &linked(slot) : nullptr;
        if (!node || !node->layout || node->layout->name != className) fail(fmt::format("expected a {}", className));
        return *node;
    }

    // The index in `members` is also the index in `slots`. The instance must have a layout;
    // `instanceOf` and `elements` make sure of that first.
    static const Slot* member(const Node& instance, std::string_view name) {
        const std::vector<std::string>& names = instance.layout->members;
        auto found = std::find(names.begin(), names.end(), name);
        return found == names.end() ? nullptr : &instance.slots[found - names.begin()];
    }

    const Slot& requiredMember(const Node& instance, std::string_view name) const {
        const Slot* found = member(instance, name);
        if (!found) fail(fmt::format("{} is missing", name));
        return *found;
    }

    /// References let a small stream unfold into a huge graph.
    void spend(std::size_t values) {
        // Compared before subtracting, as the unsigned rest would wrap round below zero.
        if (values > valuesLeft) fail("too many values");
        valuesLeft -= values;
    }

    const Graph& graph;
    std::size_t valuesLeft = valueLimit;
    std::pair<const TypeInfo*, const Field*> place;  ///< The member entered last, for error texts.
};

}  // namespace

void read(const TypeInfo& type, void* record, std::string_view bytes) {
    // The record is untouched until the whole stream is parsed. An error after that leaves the
    // fields filled so far as they are.
    const Graph graph = Graph::parse(bytes);
    RecordFiller(graph).fillRecord(type, record, graph.root, 0);
}

}  // namespace engine::nrbf
