/*
 * Reads, writes and calls described members on live owners, and holds two process-wide tables:
 * types by name and resets of statics. A description is filled through addField, addOperation and
 * inherit, and registerType then makes it findable. At use, the owner pointer is first walked to
 * the declaring type, then handed to the member's address, accessor or invoker.
 */
#include <algorithm>

#include "engine/scene/describe/type.h"

namespace engine {
namespace {

// Built on first call, so registration works from any static initializer. It stores bare pointers,
// so a registered description must outlive the table, as the static inside typeOf does.
std::map<std::string, const TypeInfo*, std::less<>>& registry() {
    static std::map<std::string, const TypeInfo*, std::less<>> types;
    return types;
}

std::vector<void (*)()>& staticResets() {
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

void* Member::declarer(void* owner) const {
    for (auto step : toBase) owner = step(owner);
    return owner;
}

// The write check comes before the visitor, so a refused write touches nothing. Writing a property
// also runs its getter first, because the visitor works on that copy.
void Field::visit(void* owner, bool write, Visitor visitor) const {
    if (write && !writable) throw Error("'{}' can only be read", name);
    if (address) return visitor(address(declarer(owner)));
    access(declarer(owner), write, visitor);
}

Value Field::get(void* owner) const {
    Value value;
    visit(owner, false, [&](void* place) { value = kind().get(place); });
    return value;
}

void Field::set(void* owner, const Value& value) const {
    visit(owner, true, [&](void* place) { kind().set(place, value); });
}

// With three parameters and defaults {a, b}, one argument leaves 2 missing, which picks
// defaults[0], then defaults[1]. With no arguments, 3 exceeds the two defaults, so the first
// parameter gets an empty Value.
Value Operation::call(void* owner, std::vector<Value> arguments) const {
    while (arguments.size() < parameterCount) {
        std::size_t left = parameterCount - arguments.size();
        arguments.push_back(left <= defaults.size() ? defaults[defaults.size() - left] : Value());
    }
    return invoke(*this, declarer(owner), arguments.data());
}

const Field* TypeInfo::field(std::string_view fieldName) const {
    auto found = std::find_if(fields.begin(), fields.end(), [&](const Field& f) { return f.name == fieldName; });
    return found == fields.end() ? nullptr : &*found;
}

const Operation* TypeInfo::operation(std::string_view operationName, std::size_t argumentCount) const {
    auto [first, last] = operationIndex.equal_range(operationName);
    for (auto entry = first; entry != last; ++entry) {
        if (operations[entry->second].parameterCount == argumentCount) return &operations[entry->second];
    }
    // A non-null result may therefore have another parameter count; callers that need an exact
    // match must compare it.
    return first == last ? nullptr : &operations[first->second];
}

// A later description replaces an earlier one, so that a type can override what it inherits.
void TypeInfo::addField(Field added) {
    // An overridden field moves to the end of the order.
    std::erase_if(fields, [&](const Field& old) { return old.name == added.name; });
    fields.push_back(std::move(added));
}

void TypeInfo::addOperation(Operation added) {
    const Operation* old = operation(added.name, added.parameterCount);
    if (old && old->parameterCount == added.parameterCount) {
        // Replacing in place keeps the positions stored in operationIndex valid. Overloads with
        // different parameter counts stay side by side.
        operations[old - operations.data()] = std::move(added);
        return;
    }
    operationIndex.emplace(added.name, operations.size());
    operations.push_back(std::move(added));
}

void TypeInfo::inherit(const TypeInfo& base, void* (*toBase)(void*)) {
    for (Field inherited : base.fields) {
        // The newest step goes in front because declarer runs front to back: derived to middle,
        // then middle to base.
        inherited.toBase.insert(inherited.toBase.begin(), toBase);
        addField(std::move(inherited));
    }
    for (Operation inherited : base.operations) {
        inherited.toBase.insert(inherited.toBase.begin(), toBase);
        addOperation(std::move(inherited));
    }
}

// Described on Component first and then inherited, so the accessors receive a Component pointer.
// typeOf calls this before `describe`, which can thus replace these members.
void TypeInfo::addComponentFields(void* (*toComponent)(void*)) {
    TypeInfo common;
    Type<Component>(common).property<&Component::enabled, &Component::setEnabled>().members<&Component::setEnabled>();

    Field object;
    object.name = "object";
    object.kind = &kindOf<Ref<Object>>;
    object.writable = false;
    object.access = [](void* owner, bool, Field::Visitor visitor) {
        Ref<Object> reference = static_cast<Component*>(owner)->object();
        visitor(&reference);
    };
    common.addField(std::move(object));
    inherit(common, toComponent);
}

const TypeInfo& typeOfEntity(const Entity& entity) {
    const auto* component = dynamic_cast<const Component*>(&entity);
    return component ? component->type() : typeOf<Object>();
}

void registerType(const TypeInfo& type) {
    auto [entry, added] = registry().try_emplace(type.name, &type);
    if (!added && entry->second != &type) throw Error("two types are called {}", type.name);
}

const TypeInfo* findType(std::string_view name) {
    auto found = registry().find(name);
    return found == registry().end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> registeredTypes() {
    std::vector<const TypeInfo*> types;
    for (const auto& entry : registry()) types.push_back(entry.second);
    return types;
}

void addStaticReset(void (*reset)()) {
    // Run at once because the first call of resetStatic records the value; otherwise the first
    // resetStatics would record whatever the static held by then.
    reset();
    staticResets().push_back(reset);
}

void resetStatics() {
    for (auto reset : staticResets()) reset();
}

}  // namespace engine
