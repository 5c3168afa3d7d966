#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/scene/ref.h"

// g++ 12 miscompiles `co_await` inside a condition or beside `&&`, and with an operand that holds a `?:`, a braced
// list, an aggregate temporary or a lambda. So `co_await` is always a statement of its own with a plain call as its
// operand, and routines take their parameters by value.
namespace engine {

struct Fiber;

/// A procedure that runs a step at a time. Hand it to `Component::start`, or `co_await` it from another routine:
/// it then runs as a part of that one, and costs no extra frame.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;
        /// A member routine remembers its component, so that it is never resumed on one that has gone.
        template <class Self, class... Args>
        requires std::derived_from<std::remove_cvref_t<Self>, Entity> promise_type(Self& self, Args&...)
            : hasSelf(true), self(self.lifeline()) {}

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Fiber* fiber = nullptr;
        std::exception_ptr failure;
        bool hasSelf = false;
        Lifeline self;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const {}

private:
    friend struct Fiber;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Names a routine that was started. It may be kept after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Fiber> fiber) : fiber(std::move(fiber)) {}

    bool running() const;
    /// Stopped from within, a routine finishes its step.
    void stop() const;

private:
    std::weak_ptr<Fiber> fiber;
};

class [[nodiscard]] Wait {
public:
    enum class For { Frame, GameTime, RealTime, PhysicsStep, EndOfFrame };

    explicit Wait(For what, double duration = 0) : what(what), duration(duration) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame routine) const;
    void await_resume() const {}

private:
    For what;
    double duration;
};

inline Wait nextFrame() {
    return Wait(Wait::For::Frame);
}
/// Game time, which stands still during a pause. Even 0 waits for the next frame.
inline Wait seconds(double duration) {
    return Wait(Wait::For::GameTime, duration);
}
inline Wait realSeconds(double duration) {
    return Wait(Wait::For::RealTime, duration);
}
inline Wait physicsStep() {
    return Wait(Wait::For::PhysicsStep);
}
/// After the frame has been drawn.
inline Wait endOfFrame() {
    return Wait(Wait::For::EndOfFrame);
}
/// Waits for a routine that runs on its own.
Routine finishOf(RoutineHandle routine);

}  // namespace engine
