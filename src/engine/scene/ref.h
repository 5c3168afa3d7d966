#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "engine/core/slab.h"

namespace engine {

/// Tells whether an object or a component still exists, without touching it.
class Lifeline {
public:
    bool alive() const { return slot && *slot == generation; }

private:
    friend class Entity;
    std::uint32_t* slot = nullptr;  ///< Slots are reused, but never freed.
    std::uint32_t generation = 0;
};

/// What a `Ref` can point at: an object or a component.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    // Objects and components are made and freed by the thousand, and are walked over in every frame.
    static void* operator new(std::size_t size) { return slab::take(size); }
    static void operator delete(void* memory, std::size_t size) noexcept { slab::give(memory, size); }

    /// False once destroyed. The memory stays until the frame ends, so `this` is safe to the end of a callback.
    bool alive() const { return life.alive(); }
    Lifeline lifeline() const { return life; }

protected:
    void endLife();

private:
    Lifeline life;
};

/// A type's name as scene files write it: "Text", "KVAssets.SaveObj".
std::string typeName(const std::type_info& type);
[[noreturn]] void throwEmptyReference();

/// A pointer that reads as empty once its target is destroyed. Using an empty one throws.
/// `T` may be declared forward where the reference is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), life(target ? target->lifeline() : Lifeline{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return life.alive() ? target : nullptr; }
    explicit operator bool() const { return life.alive(); }
    T* operator->() const {
        if (!life.alive()) throwEmptyReference();
        return target;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target = nullptr;
    Lifeline life;
};

}  // namespace engine
