#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// One started routine, with the routines that it is waiting in.
struct Fiber {
    Ref<Component> owner;
    std::string name;
    std::vector<Routine> stack;  ///< The innermost last.
    bool ended = false;

    bool waiting = false;
    Wait::For waitsFor = Wait::For::Frame;
    double until = 0;              ///< Game or real time.
    std::int64_t sinceFrame = 0;   ///< The frame in which the wait began.
    std::uint64_t waitNumber = 0;  ///< Rises with every wait of the world.

    void push(Routine routine);
    /// Runs until the next wait or the end.
    void step();
};

/// Keeps the world's routines and delayed calls, and resumes them when they are due.
class Scheduler {
public:
    enum class Moment { Frame, PhysicsStep, EndOfFrame };

    RoutineHandle start(Component& owner, std::string_view name, Routine routine);
    void resume(Moment moment);
    std::uint64_t nextWaitNumber() { return ++waitCount; }

    /// An empty `operation` destroys the target, which is then an object.
    void callLater(Entity& target, std::string_view operation, float delay, float interval);
    void cancelCalls(const Component& target, std::string_view operation);
    bool callPending(const Component& target, std::string_view operation) const;
    void runDueCalls();

    /// Frees what has ended. No routine may be running.
    void sweep();

private:
    struct DelayedCall {
        Ref<Entity> target;  ///< Empty once the call is over.
        std::string operation;
        double due;
        float interval;

        bool matches(const Component& component, std::string_view name) const {
            return target == &component && (name.empty() || name == operation);
        }
    };

    std::vector<std::shared_ptr<Fiber>> fibers;  ///< In the order of starting.
    std::vector<DelayedCall> calls;
    std::uint64_t waitCount = 0;
};

}  // namespace engine
