#pragma once

#include <tuple>

#include "engine/scene/describe/type_info.h"

namespace engine {
namespace detail {

/// Where an argument is kept on its way into a parameter of type `P`.
template <class P, class Plain = std::remove_cvref_t<P>>
struct Argument {
    using Stored = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;
    Stored value{};

    explicit Argument(const Value& given) {
        if constexpr (std::is_same_v<Plain, Value>) {
            value = given;
        } else if (!given.isNone()) {
            kindOf<Stored>().set(&value, given);
        }
    }
    Stored& get() { return value; }
};

template <class P, std::derived_from<Entity> Plain>
struct Argument<P, Plain> {
    Ref<Plain> value;

    explicit Argument(const Value& given) : value(pickTarget<Plain>(given)) {}
    Plain& get() { return *value; }
};

/// An operation that is a routine is started on its component, under the operation's name.
template <class Owner, class Result, class... Params, class Function, std::size_t... Index>
Value invokeWith(const Operation& operation, [[maybe_unused]] void* owner, [[maybe_unused]] const Value* arguments,
                 Function function, std::index_sequence<Index...>) {
    if constexpr (std::is_void_v<Result>) {
        function(Argument<Params>(arguments[Index]).get()...);
        return {};
    } else if constexpr (std::is_same_v<Result, Routine>) {
        static_cast<Owner*>(owner)->start(operation.name, function(Argument<Params>(arguments[Index]).get()...));
        return {};
    } else if constexpr (std::derived_from<std::remove_cvref_t<Result>, Entity>) {
        return &function(Argument<Params>(arguments[Index]).get()...);
    } else {
        const auto result = function(Argument<Params>(arguments[Index]).get()...);
        return kindOf<std::remove_cvref_t<Result>>().get(&result);
    }
}

template <class T>
T deepCopy(const T& value) {
    if constexpr (isA<T, std::shared_ptr>) {
        return value ? std::make_shared<typename T::element_type>(*value) : nullptr;
    } else {
        return value;
    }
}

/// The first call notes the static's value; later ones restore it.
template <auto Static>
void resetStatic() {
    static const auto first = deepCopy(*Static);
    *Static = deepCopy(first);
}

}  // namespace detail

/// What a type's `describe` is given. Members are known by their own names:
///
///     void Buzzer::describe(engine::Type<Buzzer>& type) {
///         type.members<&Buzzer::sound, &Buzzer::restTime, &Buzzer::instance, &Buzzer::Trigger_Verb>();
///     }
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    /// Fields, statics, operations and static operations, in any mix. They may be private or inherited.
    template <auto... Members>
    Type& members() {
        (member<Members>(nameInSignature(signatureNaming<Members>())), ...);
        return *this;
    }

    /// One member under a name of its own, or an operation with values for its last parameters.
    template <auto Member>
    Type& member(std::string name, std::vector<Value> defaults = {}) {
        using Pointer = decltype(Member);
        if constexpr (std::is_member_object_pointer_v<Pointer>) {
            addField<std::remove_reference_t<decltype(std::declval<T&>().*Member)>>(
                std::move(name), false, [](void* owner) -> void* { return &(static_cast<T*>(owner)->*Member); });
        } else if constexpr (std::is_member_function_pointer_v<Pointer> ||
                             std::is_function_v<std::remove_pointer_t<Pointer>>) {
            addOperation<Member>(std::move(name), std::move(defaults), Member);
        } else {
            addField<std::remove_pointer_t<Pointer>>(std::move(name), true, [](void*) -> void* { return Member; });
            addStaticReset(&detail::resetStatic<Member>);
        }
        return *this;
    }

    /// An operation written as a lambda without captures whose first parameter is `T&`; the way to reach an overload.
    template <class Lambda>
    Type& operation(std::string name, Lambda lambda, std::vector<Value> defaults = {}) {
        addFreeOperation(std::move(name), std::move(defaults), +lambda);
        return *this;
    }

    /// A field that is reached through member functions, and that is named after its getter unless `name` is given.
    /// A scene file calls the setter before the component wakes, and before other components have been read.
    template <auto Getter, auto Setter = nullptr>
    Type& property(std::string name = {}) {
        using Stored = std::remove_cvref_t<decltype((std::declval<T&>().*Getter)())>;
        Field field;
        field.name = name.empty() ? nameInSignature(signatureNaming<Getter>()) : std::move(name);
        field.kind = &kindOf<Stored>;
        field.writable = !std::is_null_pointer_v<decltype(Setter)>;
        field.access = [](void* owner, [[maybe_unused]] bool write, Field::Visitor visitor) {
            Stored value = (static_cast<T*>(owner)->*Getter)();
            visitor(&value);
            if constexpr (!std::is_null_pointer_v<decltype(Setter)>) {
                if (write) (static_cast<T*>(owner)->*Setter)(std::move(value));
            }
        };
        info.addField(std::move(field));
        return *this;
    }

    /// Takes over what a base class describes.
    template <class Base>
    Type& base() {
        info.inherit(typeOf<Base>(), [](void* owner) -> void* { return static_cast<Base*>(static_cast<T*>(owner)); });
        return *this;
    }

private:
    template <class Stored>
    void addField(std::string name, bool isStatic, void* (*address)(void*)) {
        Field field;
        field.name = std::move(name);
        field.isStatic = isStatic;
        field.kind = &kindOf<Stored>;
        field.address = address;
        info.addField(std::move(field));
    }

    void add(std::string name, bool isStatic, std::size_t parameterCount, std::vector<Value> defaults,
             decltype(Operation::invoke) invoke, Operation::Erased function = nullptr) {
        Operation operation;
        operation.name = std::move(name);
        operation.isStatic = isStatic;
        operation.parameterCount = parameterCount;
        operation.defaults = std::move(defaults);
        operation.invoke = invoke;
        operation.function = function;
        info.addOperation(std::move(operation));
    }

    template <auto Method, class Result, class... Params>
    static Value invokeMethod(const Operation& operation, void* owner, const Value* arguments) {
        auto bound = [owner](Params... values) -> Result { return (static_cast<T*>(owner)->*Method)(values...); };
        return detail::invokeWith<T, Result, Params...>(operation, owner, arguments, bound,
                                                        std::index_sequence_for<Params...>());
    }

    template <auto Method, class Result, class Class, class... Params>
    void addOperation(std::string name, std::vector<Value> defaults, Result (Class::*)(Params...)) {
        add(std::move(name), false, sizeof...(Params), std::move(defaults), &invokeMethod<Method, Result, Params...>);
    }

    template <auto Method, class Result, class Class, class... Params>
    void addOperation(std::string name, std::vector<Value> defaults, Result (Class::*)(Params...) const) {
        add(std::move(name), false, sizeof...(Params), std::move(defaults), &invokeMethod<Method, Result, Params...>);
    }

    template <auto Function, class Result, class... Params>
    void addOperation(std::string name, std::vector<Value> defaults, Result (*)(Params...)) {
        static_assert(!std::is_same_v<Result, Routine>, "a routine needs a component to run on");
        add(std::move(name), true, sizeof...(Params), std::move(defaults),
            [](const Operation& operation, void* owner, const Value* arguments) {
                return detail::invokeWith<T, Result, Params...>(operation, owner, arguments, Function,
                                                                std::index_sequence_for<Params...>());
            });
    }

    template <class Result, class... Params>
    void addFreeOperation(std::string name, std::vector<Value> defaults, Result (*function)(T&, Params...)) {
        auto invoke = [](const Operation& operation, void* owner, const Value* arguments) {
            auto target = reinterpret_cast<Result (*)(T&, Params...)>(operation.function);
            auto bound = [=](Params... values) -> Result { return target(*static_cast<T*>(owner), values...); };
            return detail::invokeWith<T, Result, Params...>(operation, owner, arguments, bound,
                                                            std::index_sequence_for<Params...>());
        };
        add(std::move(name), false, sizeof...(Params), std::move(defaults), invoke,
            reinterpret_cast<Operation::Erased>(function));
    }

    TypeInfo& info;
};

/// A component type that describes nothing may leave `describe` out.
template <class T>
const TypeInfo& typeOf() {
    static const TypeInfo described = [] {
        TypeInfo info;
        info.name = typeName(typeid(T));
        if constexpr (std::derived_from<T, Component>) {
            info.addComponentFields(
                [](void* owner) -> void* { return static_cast<Component*>(static_cast<T*>(owner)); });
            if constexpr (std::is_default_constructible_v<T>) {
                info.make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
            }
        }
        if constexpr (Described<T>) {
            Type<T> type(info);
            T::describe(type);
        } else {
            static_assert(
                !requires { &T::describe; }, "describe takes Type<Itself>& and calls type.base<Base>()");
        }
        return info;
    }();
    return described;
}

/// Component types, and classes whose statics scripts should reach and worlds should reset.
template <class... Types>
void registerTypes() {
    (registerType(typeOf<Types>()), ...);
}

}  // namespace engine
