#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace engine {

class Platform;
class Preferences;
class SceneLoader;
class Scheduler;

/// The places in a frame where systems run, in order.
enum class Stage {
    BeginFrame,    ///< Input has been read.
    PhysicsStep,   ///< Once for each step that is due, after `onPhysicsStep`.
    AfterPhysics,  ///< Once in every frame.
    Pointer,
    Navigation,  ///< After `onFrame` and the routines.
    Animation,
    AfterLateFrame,  ///< Everything has its place: layout, particles, trails, sound.
    PrepareDraw,     ///< Also without drawing: see `World::drawing`.
    Draw,
    EndFrame,  ///< Before destroyed objects are freed.
};

/// A part of the engine that keeps state for one world, such as physics. It is made when it is first asked for and
/// goes after the world's last object.
class System {
public:
    virtual ~System() = default;
    virtual void run(Stage /*stage*/) {}
};

/// The running game: its objects, its clock and its systems. One exists at a time, and when it goes every described
/// static returns to its first value.
class World {
public:
    /// `buildScenes` holds, by build index, names under assets/scenes/ or paths that end in ".yaml".
    World(Platform& platform, std::vector<std::string> buildScenes);
    ~World();

    /// Runs one frame that took `realSeconds`.
    void frame(double realSeconds);
    /// Tells every component that the program is about to end.
    void announceQuit();

    /// Replaces the running scene within the call. Not for use inside a frame. Throws when the scene is broken.
    void openScene(int buildIndex);
    /// Adds the objects of a scene given as text to the running scene. Throws when it is broken.
    void addObjects(const std::string& sceneText, const std::string& fileName);
    /// Takes one component off its object at once. Its memory lasts as long as the object's.
    void remove(Component& component);

    template <class S>
    S& system() {
        return static_cast<S&>(system(typeid(S), []() -> std::unique_ptr<System> { return std::make_unique<S>(); }));
    }

    /// Whether frames are drawn. Game logic never asks.
    bool drawing = false;

    struct Clock {
        double game = 0, real = 0;
        double sinceStep = 0;  ///< Game time that physics has not yet simulated.
        float frame = 0, realFrame = 0;
        float scale = 1;
        std::int64_t frames = 0;
        bool inPhysicsStep = false;
    };

    // The engine's own functions reach their state through these.
    Platform& platform;
    Clock clock;
    InputState input;
    Random random;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<SceneLoader> scenes;
    std::vector<Object*> roots;

private:
    friend class Component;
    friend class Object;

    enum Callback : std::uint8_t { PhysicsStep, Frame, LateFrame, CallbackCount };

    System& system(std::type_index type, std::unique_ptr<System> (*make)());
    void advanceClock(double realSeconds);
    void readInput();
    void startComponents();
    void stepPhysics();
    void run(Stage stage);
    void callAll(Callback callback);
    void removeDestroyed();
    void savePreferences();

    std::vector<std::pair<std::type_index, std::unique_ptr<System>>> systems;
    std::vector<Ref<Component>> unstarted;
    std::vector<Component*> listeners[CallbackCount];  ///< Started components, in the order of making.
    bool listenersSorted[CallbackCount] = {};
    double preferencesDue = 0;  ///< Real time.
    bool preferencesFailing = false;
    std::vector<Ref<Object>> doomed;
    std::vector<std::unique_ptr<Object>> graveyard;
};

/// Throws when no world is running.
World& world();

/// Runs `action` for an object or a component. What it throws becomes one error line that names `subject` and
/// `what`. Systems call every handler through this.
void guarded(const Entity& subject, std::string_view what, FunctionRef<void()> action);

/// True while a chain of callbacks that fed itself is being ended: start nothing new.
bool callbacksOverflowed();

}  // namespace engine
