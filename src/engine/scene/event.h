#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/value.h"

namespace engine {

struct Data;
struct ReadContext;

/// A field that calls operations when it is raised, also on inactive objects. Scene files bind it:
///
///     onClick: [{target: /Hub, call: click_play}, {target: ../Panel, call: setActive, with: false}]
///
/// A target is an object, whose first component with that operation is called, or `PATH:Type`. Without `with` the
/// operation gets the value that the event was raised with. A single binding needs no list around it.
class Event {
public:
    void raise(const Value& value = {}) const;

    /// `listener` is dropped when `owner` is destroyed.
    void listen(Entity& owner, std::function<void(const Value&)> listener);
    void clear() { listeners.clear(); }
    bool empty() const { return listeners.empty(); }

    static Event fromData(const Data& data, const ReadContext& context);

private:
    struct Listener {
        Ref<Entity> owner;
        std::function<void(const Value&)> call;
    };

    std::vector<Listener> listeners;
};

}  // namespace engine
