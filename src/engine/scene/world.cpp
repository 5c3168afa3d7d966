/*
 * Drives the one running world through its frames and fixes the order in which callbacks, physics
 * steps, systems and routines take turns. A new component waits in `unstarted` until
 * startComponents() enters it in the per-callback `listeners` and calls its onStart; callAll()
 * then walks those lists. Component callbacks go through guarded(), so a throw becomes a log line
 * and the frame goes on. Memory of destroyed objects is freed in removeDestroyed() at the end of
 * the frame, so the lists can hold plain pointers until then.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/describe/type_info.h"
#include "engine/scene/files/scene_loader.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"

namespace engine {
namespace {

constexpr int deepestCallbacks = 100;
constexpr int mostStartRounds = 100;
constexpr float fastestTimeScale = 100;
// A double, because the clock subtracts it again and again and a float's rounding would add up.
constexpr double exactStepTime = 0.02;
constexpr double preferencesInterval = 0.5;  ///< Seconds; a dragged slider must not write a file every frame.

World* running = nullptr;
int callbackDepth = 0;
// Set once the depth limit is passed, and kept until the outermost guarded() call returns.
bool overflowed = false;

// The subject must be a Component or an Object: whatever is not the first is cast to the second
// unchecked.
void report(const Entity& subject, std::string_view what, std::string_view problem) {
    const auto* component = dynamic_cast<const Component*>(&subject);
    const Object& object = component ? component->object() : static_cast<const Object&>(subject);
    logError("{}:{} ({}): {}", object.path(), typeOfEntity(subject).name, what, problem);
}

// Components of a doomed object are skipped even while they still count as active.
bool takesFrames(const Component& component) {
    return component.activeAndEnabled() && !component.object().doomed();
}

}  // namespace

World& world() {
    if (!running) throw Error("no world is running");
    return *running;
}

// Nested calls share one depth counter. The 101st level logs the error and raises the flag; deeper
// levels find it raised and stay silent. The action itself still runs, so ending the chain rests
// with code that asks callbacksOverflowed().
void guarded(const Entity& subject, std::string_view what, FunctionRef<void()> action) {
    if (++callbackDepth > deepestCallbacks && !std::exchange(overflowed, true)) {
        report(subject, what, "a chain of calls feeds itself, and was ended");
    }
    try {
        action();
    } catch (const std::exception& problem) {
        report(subject, what, problem.what());
    }
    if (--callbackDepth == 0) overflowed = false;
}

bool callbacksOverflowed() {
    return overflowed;
}

World::World(Platform& platform, std::vector<std::string> buildScenes)
    : platform(platform),
      preferences(std::make_unique<Preferences>(platform.info.dataFolder / "preferences.txt")),
      scheduler(std::make_unique<Scheduler>()),
      scenes(std::make_unique<SceneLoader>(std::move(buildScenes))) {
    // A throw here means ~World never runs for the refused world, so `running` still points to the
    // first one.
    if (running) throw Error("another world is still running");
    running = this;
    random = Random(platform.info.tickCount);
    input.mousePosition = Vec2(platform.screenSize() / 2);
}

// Objects go before the systems they may use, and `running` is cleared last so that world() still
// answers during the teardown. The first loop ends because destroyNow() takes the object out of
// `roots`.
World::~World() {
    while (!roots.empty()) roots.back()->destroyNow();
    removeDestroyed();
    scenes.reset();
    while (!systems.empty()) {
        // Systems go in reverse order of making. Each is off the list before its destructor runs
        // at the end of this pass.
        std::unique_ptr<System> last = std::move(systems.back().second);
        systems.pop_back();
    }
    savePreferences();
    resetStatics();
    running = nullptr;
}

void World::frame(double realSeconds) {
    advanceClock(realSeconds);
    readInput();
    run(Stage::BeginFrame);
    startComponents();

    stepPhysics();
    run(Stage::AfterPhysics);
    run(Stage::Pointer);

    // Catches what the physics and pointer stages made, so that it gets onStart before its first
    // onFrame.
    startComponents();
    callAll(Frame);

    scheduler->runDueCalls();
    scheduler->resume(Scheduler::Moment::Frame);
    scenes->advance();

    run(Stage::Navigation);
    run(Stage::Animation);
    callAll(LateFrame);
    run(Stage::AfterLateFrame);

    run(Stage::PrepareDraw);
    run(Stage::Draw);
    scheduler->resume(Scheduler::Moment::EndOfFrame);
    run(Stage::EndFrame);
    removeDestroyed();
    if (clock.real >= preferencesDue) savePreferences();
}

// At scale 2, a frame of 0.01 s adds 0.01 to real time but 0.02 to game time and to the physics
// backlog. Time beyond longestFrameTime is dropped from both clocks, which bounds the physics
// steps that a long stall can cause.
void World::advanceClock(double realSeconds) {
    double counted = std::clamp<double>(realSeconds, 0, longestFrameTime);
    ++clock.frames;
    clock.real += counted;
    clock.game += counted * clock.scale;
    clock.sinceStep += counted * clock.scale;
    clock.realFrame = static_cast<float>(counted);
    clock.frame = static_cast<float>(counted * clock.scale);
}

void World::readInput() {
    bool hadFocus = input.focused;
    input.beginFrame(platform.pollEvents());
    // Components hear of focus only in the frame where it changes.
    if (input.focused == hadFocus) return;
    for (Component* component : allComponents(Search::Active)) {
        if (component->isAwake) guarded(*component, "onFocus", [&] { component->onFocus(input.focused); });
    }
}

void World::announceQuit() {
    for (Component* component : allComponents(Search::Active)) {
        if (component->isAwake) guarded(*component, "onQuit", [&] { component->onQuit(); });
    }
}

// What a start enables is started too. Past a limit the rest waits for the next time, so that a template that
// makes itself cannot hang the frame.
void World::startComponents() {
    for (int round = 0; round < mostStartRounds && !unstarted.empty(); ++round) {
        // The exchange empties the queue first, so components queued during onStart land in a
        // fresh list for the next round and don't disturb this loop.
        for (const Ref<Component>& waiting : std::exchange(unstarted, {})) {
            Component* component = waiting.get();
            // An entry that cannot start now is dropped, not kept: it starts only if it is queued
            // again.
            if (!component || component->isStarted || !takesFrames(*component)) continue;
            // Set before onStart runs, so a second entry for the same component is passed over.
            component->isStarted = true;
            for (int callback = 0; callback < CallbackCount; ++callback) {
                std::vector<Component*>& list = listeners[callback];
                // Appending serial 5 after serial 7 breaks the order. The list is only marked
                // here, and callAll() sorts it once before use.
                if (!list.empty() && list.back()->serial > component->serial) listenersSorted[callback] = false;
                list.push_back(component);
            }
            guarded(*component, "onStart", [&] { component->onStart(); });
        }
    }
}

void World::stepPhysics() {
    // Frame times summed in floating point can end a hair short of a full step, which would delay
    // it by a frame.
    constexpr double tolerance = 1e-9;
    // A backlog of 0.05 s gives two steps and leaves 0.01 s for later frames. At time scale 0 the
    // backlog does not grow.
    while (clock.sinceStep >= exactStepTime - tolerance) {
        clock.sinceStep -= exactStepTime;
        startComponents();
        // While this is set, frameTime() returns the fixed step. startComponents() stays outside,
        // so onStart sees the frame's own time.
        clock.inPhysicsStep = true;
        callAll(PhysicsStep);
        run(Stage::PhysicsStep);
        scheduler->resume(Scheduler::Moment::PhysicsStep);
        clock.inPhysicsStep = false;
    }
}

void World::callAll(Callback callback) {
    // Indexed by Callback, so the order must match that enumeration.
    static constexpr const char* names[] = {"onPhysicsStep", "onFrame", "onLateFrame"};
    // A switch, not a table of member pointers: g++ 12 with the sanitizers calls the wrong override through one.
    const auto call = [callback](Component& component) {
        switch (callback) {
            case PhysicsStep: return component.onPhysicsStep();
            case Frame: return component.onFrame();
            default: return component.onLateFrame();
        }
    };
    std::vector<Component*>& list = listeners[callback];
    if (!std::exchange(listenersSorted[callback], true)) {
        std::sort(list.begin(), list.end(), [](Component* a, Component* b) { return a->serial < b->serial; });
    }

    // Compacts the list in place during the walk. Components that take no frames at the moment
    // keep their place.
    std::size_t kept = 0;
    for (Component* component : list) {
        if (takesFrames(*component)) guarded(*component, names[callback], [&] { call(*component); });
        // Tested after the call, so a bit set during it counts at once. For LateFrame, which is 2,
        // the value 4 gives 4 >> 2 & 1 = 1 and the component leaves the list.
        if (!(component->unusedCallbacks >> callback & 1)) list[kept++] = component;
    }
    list.resize(kept);
}

void World::run(Stage stage) {
    // By index, since a system may bring in another.
    for (std::size_t i = 0; i < systems.size(); ++i) {
        // A system that throws loses this stage only; the ones after it still run.
        try {
            systems[i].second->run(stage);
        } catch (const std::exception& problem) {
            logError("{}", problem.what());
        }
    }
}

System& World::system(std::type_index type, std::unique_ptr<System> (*make)()) {
    for (const auto& [known, system] : systems) {
        if (known == type) return *system;
    }
    // Made before it is listed, so a system that asks for another in its constructor comes after
    // it: it runs later and is destroyed earlier. References stay valid as the list grows, since
    // each system has its own allocation.
    std::unique_ptr<System> made = make();
    return *systems.emplace_back(type, std::move(made)).second;
}

// Does nothing for a component that is already dead or whose object is being destroyed. Pointers
// in `listeners` may outlast this call, which is harmless while the object keeps the memory.
void World::remove(Component& component) {
    Object& owner = component.object();
    if (owner.isDying || !component.alive()) return;
    component.stopAllRoutines();
    component.finish();
    component.endLife();
    std::erase(owner.componentList, &component);
}

void World::removeDestroyed() {
    // Destroying an object can doom others, so this repeats until none are left. The test below
    // passes over objects that went earlier in the same batch.
    while (!doomed.empty()) {
        for (const Ref<Object>& object : std::exchange(doomed, {})) {
            if (object) object->destroyNow();
        }
    }
    scheduler->sweep();
    if (graveyard.empty()) return;
    // Must come before the graveyard is cleared, while the dead components can still be asked
    // whether they are alive.
    for (std::vector<Component*>& list : listeners) std::erase_if(list, [](Component* c) { return !c->alive(); });
    graveyard.clear();
}

void World::savePreferences() {
    // Set before the attempt, so a failing save is also retried only after the interval.
    preferencesDue = clock.real + preferencesInterval;
    WriteResult result = preferences->save();
    // Warns at the first failure of a row; a success in between lets the next failure warn again.
    if (!result && !preferencesFailing) logWarning("The settings are not being kept: {}", result.problem);
    preferencesFailing = !result;
}

void World::openScene(int buildIndex) {
    scenes->open(buildIndex);
}

void World::addObjects(const std::string& sceneText, const std::string& fileName) {
    // Parsing and building finish before anything enters the world, so a text that fails in either
    // adds no objects.
    buildScene(Data::parse(sceneText, fileName)).enterWorld();
}

Platform& platform() {
    return world().platform;
}

Preferences& preferences() {
    return *world().preferences;
}

// Movement scaled by this works alike in onFrame and onPhysicsStep.
float frameTime() {
    return world().clock.inPhysicsStep ? physicsStepTime : world().clock.frame;
}

float realFrameTime() {
    return world().clock.realFrame;
}

double gameTime() {
    return world().clock.game;
}

double realTime() {
    return world().clock.real;
}

std::int64_t frameCount() {
    return world().clock.frames;
}

float timeScale() {
    return world().clock.scale;
}

void setTimeScale(float scale) {
    // Written as a negation so that NaN, which fails both comparisons, is refused too. Zero is
    // allowed and stops game time.
    if (!(scale >= 0 && scale <= fastestTimeScale)) throw Error("{} is not a time scale", scale);
    world().clock.scale = scale;
}

// How far the clock is towards the next step: 0.005 s of backlog gives 0.25. The clamp covers the
// tolerance in stepPhysics(), which can leave the backlog just below zero.
float physicsStepFraction() {
    return clamp01(static_cast<float>(world().clock.sinceStep / exactStepTime));
}

void seedRandom(std::uint64_t seed) {
    world().random = Random(seed);
}

float randomFloat(float low, float high) {
    return world().random.range(low, high);
}

int randomInt(int low, int high) {
    return world().random.rangeInt(low, high);
}

Vec3 randomInsideSphere() {
    return world().random.insideSphere();
}

}  // namespace engine
