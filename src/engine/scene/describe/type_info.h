#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/scene/describe/kind.h"

namespace engine {

/// What fields and operations share. An `owner` is a pointer to the described type; statics ignore it.
struct Member {
    std::string name;
    bool isStatic = false;
    std::vector<void* (*)(void*)> toBase;  ///< Leads from the described type to the one that declares the member.

    void* declarer(void* owner) const;
};

struct Field : Member {
    using Visitor = FunctionRef<void(void* place)>;

    const Kind& (*kind)() = nullptr;
    bool writable = true;
    void* (*address)(void* owner) = nullptr;                     ///< Null for a property.
    void (*access)(void* owner, bool write, Visitor) = nullptr;  ///< Null for a plain field.

    /// A property lends the visitor a copy, and with `write` stores it afterwards.
    void visit(void* owner, bool write, Visitor visitor) const;
    Value get(void* owner) const;
    void set(void* owner, const Value& value) const;
};

struct Operation : Member {
    using Erased = void (*)();

    std::size_t parameterCount = 0;
    std::vector<Value> defaults;  ///< For the last parameters.
    Erased function = nullptr;
    Value (*invoke)(const Operation&, void* owner, const Value* arguments) = nullptr;

    /// Surplus arguments are dropped; missing ones take their defaults, or else their empty values.
    Value call(void* owner, std::vector<Value> arguments) const;
};

/// The description of a component type or a record.
class TypeInfo {
public:
    std::string name;
    std::vector<Field> fields;  ///< In the order described.
    std::vector<Operation> operations;
    std::unique_ptr<Component> (*make)() = nullptr;  ///< Null unless it is a component type.

    const Field* field(std::string_view fieldName) const;
    /// Of several of one name, the one that takes `argumentCount` arguments, or else the first.
    const Operation* operation(std::string_view operationName, std::size_t argumentCount) const;

    void addField(Field field);
    void addOperation(Operation operation);
    void inherit(const TypeInfo& base, void* (*toBase)(void*));
    /// `enabled` and `object`.
    void addComponentFields(void* (*toComponent)(void*));

private:
    std::multimap<std::string, std::size_t, std::less<>> operationIndex;
};

/// The description of an object or a component, and the `owner` that its members expect.
const TypeInfo& typeOfEntity(const Entity& entity);
inline void* ownerOf(Entity& entity) {
    return dynamic_cast<void*>(&entity);
}

/// Makes a type known by name to scene files and scripts. Doing it twice is harmless.
void registerType(const TypeInfo& type);
const TypeInfo* findType(std::string_view name);
std::vector<const TypeInfo*> registeredTypes();

void addStaticReset(void (*reset)());
/// Puts every described static back to the value that it had when it was described.
void resetStatics();

}  // namespace engine
