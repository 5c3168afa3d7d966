/*
 * Gives each entity a slot holding a generation number, and ends its life by raising that number,
 * so that every Lifeline copied from it reads as dead at once. Slots then go back to a free list
 * for later entities.
 */
#include "engine/scene/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/error.h"

namespace engine {
namespace {

struct Slots {
    // A deque, because growing at the end leaves its elements in place, and lifelines and the free
    // list point at them.
    std::deque<std::uint32_t> generations;
    std::vector<std::uint32_t*> free;
};

/// Never destroyed: statics that hold references may outlive any other static.
Slots& slots() {
    static Slots* table = new Slots;
    return *table;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at; (at = text.find(from)) != text.npos;) text.replace(at, from.size(), to);
}

}  // namespace

Entity::Entity() {
    Slots& table = slots();
    if (table.free.empty()) table.free.push_back(&table.generations.emplace_back(0));
    life.slot = table.free.back();
    life.generation = *life.slot;
    table.free.pop_back();
}

Entity::~Entity() {
    endLife();
}

void Entity::endLife() {
    // The destructor comes here again after an earlier end; a second push would hand one slot to
    // two entities.
    if (!alive()) return;
    ++*life.slot;
    slots().free.push_back(life.slot);
}

std::string typeName(const std::type_info& type) {
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                     std::free);
    std::string name = demangled ? demangled.get() : type.name();
    replaceAll(name, "(anonymous namespace)::", "");
    replaceAll(name, "engine::", "");
    replaceAll(name, "::", ".");
    return name;
}

void throwEmptyReference() {
    throw Error("an empty reference was used");
}

}  // namespace engine
