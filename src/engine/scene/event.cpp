#include "engine/scene/event.h"

#include "engine/scene/describe/type_info.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// The component that has the operation, else the target itself if it has; null when neither does.
Entity* findPerformer(Entity& target, const std::string& operation) {
    if (auto* object = dynamic_cast<Object*>(&target)) {
        for (Component* component : object->components()) {
            if (component->type().operation(operation, 1)) return component;
        }
    }
    return typeOfEntity(target).operation(operation, 1) ? &target : nullptr;
}

/// A path that begins with a dot or a slash and that leads to an object stands for that object.
Value readArgument(const Data& data, const ReadContext& context) {
    if (data.isNull()) return {};
    bool isPath = !data.quoted && (data.text().starts_with('/') || data.scalar.starts_with("./") ||
                                   data.scalar.starts_with("..") || data.scalar == ".");
    return isPath ? Value(context.resolve(data)) : Value(data.text());
}

}  // namespace

void Event::raise(const Value& value) const {
    // A copy, since a listener may change the event or destroy its holder.
    for (const Listener& listener : std::vector(listeners)) {
        if (listener.owner && !callbacksOverflowed())
            guarded(*listener.owner, "binding", [&] { listener.call(value); });
    }
}

void Event::listen(Entity& owner, std::function<void(const Value&)> listener) {
    std::erase_if(listeners, [](const Listener& old) { return !old.owner; });
    listeners.push_back({owner, std::move(listener)});
}

Event Event::fromData(const Data& data, const ReadContext& context) {
    Event event;
    for (const Data& binding : data.isMap() ? std::vector{data} : data.list()) {
        binding.allowKeys({"target", "call", "with"});
        Entity* target = context.resolve(binding.at("target"));
        if (!target) continue;

        const std::string& name = binding.at("call").text();
        Entity* performer = findPerformer(*target, name);
        if (!performer) binding.at("call").fail(fmt::format("{} has no operation '{}'", Value(target).toText(), name));

        const Data* with = binding.find("with");
        Value fixed = with ? readArgument(*with, context) : Value();
        event.listen(*performer, [performer, name, fixed, isFixed = with != nullptr](const Value& raised) {
            std::vector<Value> arguments;
            if (isFixed || !raised.isNone()) arguments.push_back(isFixed ? fixed : raised);
            typeOfEntity(*performer).operation(name, arguments.size())->call(ownerOf(*performer), arguments);
        });
    }
    return event;
}

}  // namespace engine
