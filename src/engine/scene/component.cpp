/*
 * Moves a component through its life and passes its routines and delayed calls to the world's
 * scheduler. Changes of the enabled flag lead to one function that compares the flags and the
 * hierarchy with the present state and runs the callbacks that are due. State flags change before
 * the enable, disable and destroy callbacks run, so a callback that comes back here sees the new
 * state.
 */
#include "engine/scene/component.h"

#include "engine/scene/describe/type_info.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

const Operation& requireOperation(const TypeInfo& type, std::string_view name, std::size_t argumentCount) {
    const Operation* operation = type.operation(name, argumentCount);
    if (!operation) throw Error("{} has no operation '{}'", type.name, name);
    return *operation;
}

}  // namespace

void Component::setEnabled(bool enabled) {
    if (enabled == isEnabled || callbacksOverflowed()) return;
    isEnabled = enabled;
    // Before waking only the flag is stored; it is taken into account once the object is active
    // and the component wakes.
    if (isAwake) settle();
}

RoutineHandle Component::start(Routine routine) {
    return start({}, std::move(routine));
}

RoutineHandle Component::start(std::string_view name, Routine routine) {
    return world().scheduler->start(*this, name, std::move(routine));
}

void Component::stop(std::string_view name) {
    // Marks the routines as ended without removing them, so the list does not change under a
    // routine that stops itself.
    for (const auto& fiber : fibers) fiber->ended |= fiber->name == name;
}

void Component::stopAllRoutines() {
    for (const auto& fiber : fibers) fiber->ended = true;
}

Value Component::call(std::string_view operation, const std::vector<Value>& arguments) {
    return requireOperation(type(), operation, arguments.size()).call(ownerOf(*this), arguments);
}

void Component::callLater(std::string_view operation, float delay, float interval) {
    // Checked at once, so that a wrong name throws at the caller and not after the delay.
    requireOperation(type(), operation, 0);
    world().scheduler->callLater(*this, operation, delay, interval);
}

void Component::cancelCalls(std::string_view operation) {
    world().scheduler->cancelCalls(*this, operation);
}

bool Component::callPending(std::string_view operation) const {
    return world().scheduler->callPending(*this, operation);
}

void Component::onPhysicsStep() {
    // An override must not call this version, or it would mark itself as unused.
    unusedCallbacks |= 1 << World::PhysicsStep;
}

void Component::onFrame() {
    unusedCallbacks |= 1 << World::Frame;
}

void Component::onLateFrame() {
    unusedCallbacks |= 1 << World::LateFrame;
}

void Component::settle() {
    // A change made inside onWake stops here and is picked up below. If onWake disables the
    // component, isEnabled is already false when shouldRun is worked out, so onEnable does not
    // run.
    if (isWaking || !alive()) return;
    if (!isAwake && owner->activeInHierarchy()) {
        isAwake = isWaking = true;
        guarded(*this, "onWake", [&] { onWake(); });
        isWaking = false;
    }

    // The hierarchy is asked again because onWake may have switched the object off. isAwake stays
    // set on deactivation, so switching the object on again runs onEnable but not onWake.
    bool shouldRun = isAwake && isEnabled && owner->activeInHierarchy();
    if (shouldRun == isRunning) return;
    isRunning = shouldRun;
    if (!shouldRun) return guarded(*this, "onDisable", [&] { onDisable(); });
    if (!isStarted) world().unstarted.emplace_back(this);
    guarded(*this, "onEnable", [&] { onEnable(); });
}

void Component::finish() {
    // Each flag is cleared before its callback, so a second call does nothing, and a component
    // that never woke hears neither callback.
    if (std::exchange(isRunning, false)) guarded(*this, "onDisable", [&] { onDisable(); });
    if (std::exchange(isAwake, false)) guarded(*this, "onDestroy", [&] { onDestroy(); });
}

}  // namespace engine
