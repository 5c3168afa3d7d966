#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/data.h"
#include "engine/scene/component.h"
#include "engine/scene/describe/names.h"

namespace engine {

/// What the references in a scene or template are resolved against.
struct ReadContext {
    Object* object = nullptr;                     ///< Whose component is being read; null in an asset.
    const std::vector<Object*>* roots = nullptr;  ///< Searched for "/Name" before the running world's.
    bool prototype = false;                       ///< References that lead out of the template stay empty.

    /// The object of `PATH`, or the component of `PATH:Type` or `PATH:Type[index]`.
    Entity* resolve(const Data& reference) const;
};

/// How the values of one C++ type are read and written by those who do not know the type.
struct Kind {
    enum class Shape {
        Bool,
        Int,
        Float,
        Text,
        Enum,
        Numbers,    ///< Vectors, rotations, colours and rectangles.
        Reference,  ///< `Ref<T>` or `T*`.
        Asset,
        List,      ///< `List`, `std::vector` or `std::array`.
        Optional,  ///< `std::optional` or `std::shared_ptr`: a list of no or one element.
        Record,    ///< Has `describe`.
        Other,     ///< Scene files can set it if it has `fromData(data)` or `fromData(data, context)`.
    };

    Shape shape = Shape::Other;
    const std::type_info* cppType = nullptr;

    /// These throw when the kind cannot do it, or the value does not fit.
    Value get(const void* place) const;
    void set(void* place, const Value& value) const;
    void read(void* place, const Data& data, const ReadContext& context) const;

    Value (*getter)(const void*) = nullptr;
    void (*setter)(void*, const Value&) = nullptr;
    void (*reader)(void*, const Data&, const ReadContext&) = nullptr;

    std::vector<std::string> parts;  ///< Numbers: "x", "y", "z".
    EnumNames enumerators;
    int (*getEnum)(const void*) = nullptr;
    void (*setEnum)(void*, int) = nullptr;

    // Lists and optionals. `refill` replaces the content by new elements, and throws if a fixed length differs.
    const Kind& (*inner)() = nullptr;
    std::size_t (*size)(const void*) = nullptr;
    void (*refill)(void*, std::size_t) = nullptr;
    void* (*element)(void*, std::size_t) = nullptr;

    const TypeInfo& (*record)() = nullptr;
};

template <class T>
const Kind& kindOf();

/// Sets the fields that `data` names; any other key but `ignoredKey` is an error.
void readFields(const TypeInfo& type, void* owner, const Data& data, const ReadContext& context,
                std::string_view ignoredKey = {});

template <class T>
concept Described = requires(Type<T>& type) {
    T::describe(type);
};

namespace detail {

/// Null unless it is one of the numbers, texts, vectors and the like that the engine knows.
const Kind* builtInKind(const std::type_info& type);

template <class T, template <class...> class Family>
inline constexpr bool isA = false;
template <template <class...> class Family, class... Args>
inline constexpr bool isA<Family<Args...>, Family> = true;

template <class T>
inline constexpr bool isArray = false;
template <class T, std::size_t N>
inline constexpr bool isArray<std::array<T, N>> = true;

[[noreturn]] void throwWrongLength(std::size_t wanted, std::size_t given);
[[noreturn]] void throwWrongTarget(const Value& value, const std::type_info& wanted);

/// The target itself if it is a `T`, else its object or that object's first `T`.
template <class T>
T* pickTarget(const Value& value) {
    if (value.isNone()) return nullptr;
    Entity* entity = value.entity();
    if (T* exact = dynamic_cast<T*>(entity)) return exact;
    auto* component = dynamic_cast<Component*>(entity);
    if (Object* object = component ? &component->object() : static_cast<Object*>(entity)) {
        if constexpr (std::is_same_v<T, Object>) {
            return object;
        } else if (T* found = object->component<T>()) {
            return found;
        }
    }
    throwWrongTarget(value, typeid(T));
}

template <class T>
std::shared_ptr<T> readRecordAsset(const Data& data) {
    auto asset = std::make_shared<T>();
    if constexpr (std::is_copy_assignable_v<T>) {
        if (const Data* base = data.find("base")) {
            AssetRef<T> original;
            kindOf<AssetRef<T>>().read(&original, *base, {});
            if (original) *asset = *original;
        }
    }
    readFields(typeOf<T>(), asset.get(), data, {}, std::is_copy_assignable_v<T> ? "base" : "");
    if constexpr (requires { asset->onLoaded(); }) asset->onLoaded();
    return asset;
}

template <class T>
void describeAsset(Kind& kind) {
    kind.shape = Kind::Shape::Asset;
    kind.getter = [](const void* place) {
        const auto& asset = *static_cast<const AssetRef<T>*>(place);
        return asset ? Value(asset.name()) : Value();
    };
    kind.setter = [](void* place, const Value& name) {
        *static_cast<AssetRef<T>*>(place) = name.isNone() ? AssetRef<T>() : AssetRef<T>::load(name.toText());
    };
    if constexpr (Described<T>) {
        kind.reader = [](void* place, const Data& data, const ReadContext&) {
            *static_cast<AssetRef<T>*>(place) = readRecordAsset<T>(data);
        };
    }
}

template <class T>
void describeList(Kind& kind) {
    kind.shape = Kind::Shape::List;
    kind.inner = &kindOf<typename T::value_type>;
    kind.size = [](const void* place) { return static_cast<const T*>(place)->size(); };
    kind.element = [](void* place, std::size_t index) -> void* { return &static_cast<T*>(place)->at(index); };
    kind.refill = [](void* place, std::size_t count) {
        if constexpr (isArray<T>) {
            if (count != std::tuple_size_v<T>) throwWrongLength(std::tuple_size_v<T>, count);
            *static_cast<T*>(place) = T();
        } else {
            *static_cast<T*>(place) = T(count);
        }
    };
}

template <class T>
void describeOptional(Kind& kind) {
    using Inner = std::remove_cvref_t<decltype(*std::declval<T>())>;
    kind.shape = Kind::Shape::Optional;
    kind.inner = &kindOf<Inner>;
    kind.size = [](const void* place) -> std::size_t { return *static_cast<const T*>(place) ? 1 : 0; };
    kind.element = [](void* place, std::size_t) -> void* { return &**static_cast<T*>(place); };
    kind.refill = [](void* place, std::size_t count) {
        T& optional = *static_cast<T*>(place);
        optional.reset();
        if constexpr (isA<T, std::optional>) {
            if (count) optional.emplace();
        } else {
            if (count) optional = std::make_shared<Inner>();
        }
    };
}

template <class T>
void describeEnum(Kind& kind) {
    kind.shape = Kind::Shape::Enum;
    if constexpr (requires { enumNames(T{}); }) {
        kind.enumerators = enumNames(T{});
    } else {
        kind.enumerators = findEnumNames<T>(std::make_integer_sequence<int, 33>());
    }
    kind.getEnum = [](const void* place) { return static_cast<int>(*static_cast<const T*>(place)); };
    kind.setEnum = [](void* place, int number) { *static_cast<T*>(place) = static_cast<T>(number); };
}

template <class T>
concept EntityPointer = std::is_pointer_v<T> && std::derived_from<std::remove_pointer_t<T>, Entity>;

template <class T>
Kind makeKind() {
    if (const Kind* builtIn = builtInKind(typeid(T))) return *builtIn;

    Kind kind;
    kind.cppType = &typeid(T);
    if constexpr (std::is_enum_v<T>) {
        describeEnum<T>(kind);
    } else if constexpr (isA<T, Ref> || EntityPointer<T>) {
        using Target = std::remove_reference_t<decltype(*std::declval<T>())>;
        kind.shape = Kind::Shape::Reference;
        kind.getter = [](const void* place) { return Value(*static_cast<const T*>(place)); };
        kind.setter = [](void* place, const Value& value) { *static_cast<T*>(place) = pickTarget<Target>(value); };
    } else if constexpr (isA<T, AssetRef>) {
        describeAsset<std::remove_reference_t<decltype(*std::declval<T>())>>(kind);
    } else if constexpr (isA<T, List> || isA<T, std::vector> || isArray<T>) {
        describeList<T>(kind);
    } else if constexpr (isA<T, std::optional> || isA<T, std::shared_ptr>) {
        describeOptional<T>(kind);
    } else if constexpr (Described<T>) {
        kind.shape = Kind::Shape::Record;
        kind.record = &typeOf<T>;
    }

    if constexpr (requires(const Data& data) { T::fromData(data); }) {
        kind.reader = [](void* place, const Data& data, const ReadContext&) {
            *static_cast<T*>(place) = T::fromData(data);
        };
    } else if constexpr (requires(const Data& data, const ReadContext& context) { T::fromData(data, context); }) {
        kind.reader = [](void* place, const Data& data, const ReadContext& context) {
            *static_cast<T*>(place) = T::fromData(data, context);
        };
    }
    return kind;
}

}  // namespace detail

template <class T>
const Kind& kindOf() {
    static const Kind kind = detail::makeKind<T>();
    return kind;
}

extern template const Kind& kindOf<bool>();
extern template const Kind& kindOf<int>();
extern template const Kind& kindOf<float>();
extern template const Kind& kindOf<std::string>();
extern template const Kind& kindOf<Vec2>();
extern template const Kind& kindOf<Vec3>();
extern template const Kind& kindOf<Color>();
extern template const Kind& kindOf<Ref<Object>>();
extern template const Kind& kindOf<List<Ref<Object>>>();
extern template const Kind& kindOf<List<std::string>>();
extern template const Kind& kindOf<List<int>>();

template <class T>
std::shared_ptr<T> loadRecordAsset(const std::filesystem::path& file) {
    return detail::readRecordAsset<T>(Data::loadNonEmpty(file));
}

/// Reads any describable value from a data node.
template <class T>
T readAs(const Data& data, const ReadContext& context = {}) {
    T value{};
    kindOf<T>().read(&value, data, context);
    return value;
}

}  // namespace engine
