#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/list.h"
#include "engine/core/maths.h"
#include "engine/scene/asset.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

template <class T>
class Type;

/// A piece of behaviour on an object. docs/architecture.md tells the order of its life and of a frame.
///
/// Every type has `static void describe(Type<Itself>&)` and is listed in a call of `registerTypes`. Constructors and
/// destructors only make and free memory: templates keep copies that never wake and that outlive the world.
class Component : public Entity {
public:
    Object& object() const { return *owner; }
    const TypeInfo& type() const { return *info; }

    bool enabled() const { return isEnabled; }
    void setEnabled(bool enabled);
    /// Between `onEnable` and `onDisable`: enabled, and on an object that is active in the hierarchy.
    bool activeAndEnabled() const { return isRunning; }
    bool awake() const { return isAwake; }

    /// Runs the routine's first step within this call. Nothing starts on an inactive object.
    RoutineHandle start(Routine routine);
    /// The name is for `stop`; several routines may share it.
    RoutineHandle start(std::string_view name, Routine routine);
    void stop(std::string_view name);
    void stopAllRoutines();

    /// Calls a described operation, whether or not the object is active. Throws when there is none of that name.
    Value call(std::string_view operation, const std::vector<Value>& arguments = {});
    /// Calls it after `delay` seconds of game time, even if the object has been switched off by then, and again every
    /// `interval` seconds when that is above 0.
    void callLater(std::string_view operation, float delay, float interval = 0);
    void cancelCalls(std::string_view operation = {});  ///< All of them without a name.
    bool callPending(std::string_view operation = {}) const;

protected:
    virtual void onWake() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}  ///< Only after `onWake`.
    virtual void onFocus(bool /*focused*/) {}
    virtual void onQuit() {}

private:
    friend class Object;
    friend class Scheduler;
    friend class World;

    // Reaching one of these tells the world that the type has no use for it, and it is not called again.
    virtual void onPhysicsStep();
    virtual void onFrame();
    virtual void onLateFrame();

    /// Wakes, enables or disables, as the flags and the hierarchy now demand.
    void settle();
    void finish();

    Object* owner = nullptr;
    const TypeInfo* info = nullptr;
    std::uint64_t serial = 0;  ///< Rises in the order of making.
    std::vector<std::shared_ptr<Fiber>> fibers;
    bool isEnabled = true;
    bool isAwake = false;
    bool isWaking = false;
    bool isRunning = false;
    bool isStarted = false;
    std::uint8_t unusedCallbacks = 0;
};

}  // namespace engine
