#pragma once

#include <concepts>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

/// An argument or a field's content on its way through a message, a binding or a script.
/// Vectors and colours are lists of numbers; an asset is its path; an enumeration is its name or number.
class Value {
public:
    using Items = std::vector<Value>;

    Value();
    Value(bool value);
    Value(int value);
    Value(long long value);
    Value(double value);
    Value(const char* text);
    Value(std::string text);
    Value(Items items);
    Value(Entity* target);
    template <class T>
    Value(const Ref<T>& target) : Value(static_cast<Entity*>(target.get())) {}
    Value(const Value&);
    Value& operator=(const Value&);
    ~Value();

    bool isNone() const;  ///< Also a reference whose target has gone.
    bool isNumber() const;
    bool isText() const;
    const Items* items() const;
    Entity* entity() const;

    // These read texts too ("12", "true"), give the empty value for none, and throw when they cannot.
    bool toBool() const;
    long long toInt() const;
    double toNumber() const;
    std::string toText() const;

private:
    std::variant<std::monostate, bool, long long, double, std::string, Items, Ref<Entity>> content;
};

}  // namespace engine
