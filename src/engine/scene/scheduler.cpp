/*
 * Runs routines as fibers, and delayed calls by game time. A fiber is a stack of nested routines:
 * step() resumes the innermost until one records a wait, and resume() steps the fibers whose wait
 * is due at the given moment. Stopping a routine or cancelling a call only marks the entry, so
 * both may happen while the lists are walked; sweep() removes the marked ones later.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/describe/type_info.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Keeps a wait of a whole number of frames from lasting one more through rounding.
constexpr double timeTolerance = 1e-6;

bool isDue(const Fiber& fiber, Scheduler::Moment moment, const World::Clock& clock) {
    using Moment = Scheduler::Moment;
    // Timed waits need a later frame as well as the time, so a wait of 0 seconds still lasts until
    // the next frame.
    bool laterFrame = moment == Moment::Frame && clock.frames > fiber.sinceFrame;
    switch (fiber.waitsFor) {
        case Wait::For::Frame: return laterFrame;
        case Wait::For::GameTime: return laterFrame && clock.game >= fiber.until - timeTolerance;
        case Wait::For::RealTime: return laterFrame && clock.real >= fiber.until - timeTolerance;
        case Wait::For::PhysicsStep: return moment == Moment::PhysicsStep;
        case Wait::For::EndOfFrame: return moment == Moment::EndOfFrame;
    }
    return false;
}

}  // namespace

void Routine::await_suspend(Frame caller) {
    // Leaves `waiting` false, so the loop in Fiber::step goes straight on with the routine just
    // pushed.
    caller.promise().fiber->push(std::move(*this));
}

void Wait::await_suspend(Routine::Frame routine) const {
    const World::Clock& clock = world().clock;
    Fiber& fiber = *routine.promise().fiber;
    fiber.waiting = true;
    fiber.waitsFor = what;
    fiber.until = (what == For::RealTime ? clock.real : clock.game) + duration;
    fiber.sinceFrame = clock.frames;
    fiber.waitNumber = world().scheduler->nextWaitNumber();
}

bool RoutineHandle::running() const {
    std::shared_ptr<Fiber> held = fiber.lock();
    return held && !held->ended;
}

void RoutineHandle::stop() const {
    if (std::shared_ptr<Fiber> held = fiber.lock()) held->ended = true;
}

Routine finishOf(RoutineHandle routine) {
    while (routine.running()) co_await nextFrame();
}

void Fiber::push(Routine routine) {
    constexpr std::size_t deepestNesting = 1000;
    if (stack.size() >= deepestNesting) throw Error("a routine waits for itself without end");
    routine.frame.promise().fiber = this;
    stack.push_back(std::move(routine));
}

void Fiber::step() {
    // The whole stack is checked, not just the innermost: an outer member routine would be resumed
    // on its lost component once the inner ones finish.
    for (const Routine& routine : stack) {
        const Routine::promise_type& promise = routine.frame.promise();
        if (promise.hasSelf && !promise.self.alive()) ended = true;
    }
    if (ended) return;

    waiting = false;
    guarded(*owner, name.empty() ? "routine" : name, [&] {
        // If A awaits B, resuming A pushes B and returns with A not done; the next pass runs B.
        // When B ends it is popped, and A goes on within the same step.
        while (!waiting && !stack.empty()) {
            Routine::Frame innermost = stack.back().frame;
            innermost.resume();
            if (!innermost.done()) continue;
            if (innermost.promise().failure) std::rethrow_exception(innermost.promise().failure);
            stack.pop_back();
        }
    });
    // With no wait recorded, the stack ran empty or a failure broke off the loop.
    if (!waiting) ended = true;
}

RoutineHandle Scheduler::start(Component& owner, std::string_view name, Routine routine) {
    if (!owner.alive() || !owner.object().activeInHierarchy() || callbacksOverflowed()) return {};

    auto fiber = std::make_shared<Fiber>();
    fiber->owner = owner;
    fiber->name = name;
    fiber->push(std::move(routine));
    std::erase_if(owner.fibers, [](const auto& old) { return old->ended; });
    owner.fibers.push_back(fiber);
    fibers.push_back(fiber);
    // The first step runs inside start(), so the handle may name a routine that has already ended.
    fiber->step();
    return RoutineHandle(fiber);
}

void Scheduler::resume(Moment moment) {
    const World::Clock& clock = world().clock;
    // Waits begun during this call get higher numbers and are left for a later one. With lastWait
    // at 7, a routine that awaits physicsStep() again gets 8 and does not run twice in the same
    // step.
    const std::uint64_t lastWait = waitCount;
    // Goes by index because a step may start routines, which appends to the list.
    for (std::size_t i = 0; i < fibers.size(); ++i) {
        Fiber& fiber = *fibers[i];
        if (fiber.ended || fiber.waitNumber > lastWait || !isDue(fiber, moment, clock)) continue;
        if (fiber.owner && !fiber.owner->object().doomed()) fiber.step();
    }
}

void Scheduler::callLater(Entity& target, std::string_view operation, float delay, float interval) {
    calls.push_back({target, std::string(operation), world().clock.game + delay, interval});
}

void Scheduler::cancelCalls(const Component& target, std::string_view operation) {
    for (DelayedCall& call : calls) {
        if (call.matches(target, operation)) call.target = nullptr;
    }
}

bool Scheduler::callPending(const Component& target, std::string_view operation) const {
    return std::any_of(calls.begin(), calls.end(), [&](const auto& call) { return call.matches(target, operation); });
}

void Scheduler::runDueCalls() {
    const double now = world().clock.game;
    // Indices stay valid while the calls run, since additions go to the end and only sweep()
    // erases. Calls added meanwhile wait for the next run.
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].due <= now + timeTolerance) due.push_back(i);
    }
    std::stable_sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) { return calls[a].due < calls[b].due; });

    for (std::size_t index : due) {
        // A copy, because the operation may add calls and so move the vector's contents.
        const DelayedCall call = calls[index];
        if (!call.target) continue;
        if (call.interval > 0) {
            // Missed repeats are dropped, not made up: due at 1.0 with interval 0.1 and now at
            // 1.5, the next is due just after 1.5, not at 1.1.
            calls[index].due = std::max(call.due + call.interval, now + 2 * timeTolerance);
        } else {
            calls[index].target = nullptr;
        }

        if (call.operation.empty()) {
            static_cast<Object&>(*call.target).destroy();
        } else if (auto& component = static_cast<Component&>(*call.target); !component.object().doomed()) {
            guarded(component, call.operation, [&] { component.call(call.operation); });
        }
    }
}

void Scheduler::sweep() {
    for (const auto& fiber : fibers) {
        // The owner's list shares the fiber, so erasing it here alone would not free the coroutine
        // frames.
        if (fiber->ended) fiber->stack.clear();
    }
    std::erase_if(fibers, [](const auto& fiber) { return fiber->ended; });
    std::erase_if(calls, [](const DelayedCall& call) { return !call.target; });
}

}  // namespace engine
