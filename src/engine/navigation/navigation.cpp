/*
 * Bakes walkable surfaces from colliders and walks agents over them. A surface builds its mesh on
 * first use and keeps it until it is disabled. Setting a destination picks the surface nearest to
 * the agent's feet and stores the path's corners in reverse; in the navigation stage of each frame
 * the system then advances the enabled agents along them. An agent remembers where it last put its
 * object, and plans again when it finds the object elsewhere or its surface switched off.
 */
#include "engine/navigation/navigation.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/describe/type.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Metres. Braking slows the agent ever more towards the end, so the last stretch is cut off here.
constexpr float arrivalDistance = 0.001f;

Vec3 level(Vec3 v) {
    return {v.x, 0, v.z};
}

bool isGround(const Collider& collider, LayerMask layers) {
    const Object& object = collider.object();
    return collider.enabled() && !collider.trigger && layers.has(object.layer()) && !collider.roams() &&
           !object.componentAbove<NavAgent>();
}

}  // namespace

/// The agents that are switched on.
class Navigation : public System {
public:
    static Navigation& get() { return world().system<Navigation>(); }

    void run(Stage stage) override {
        // `advance` divides by the frame time, so it must be above 0.
        if (stage != Stage::Navigation || frameTime() <= 0) return;
        for (NavAgent* agent : agents) guarded(*agent, "walking", [&] { agent->advance(frameTime()); });
    }

    std::vector<NavAgent*> agents;
};

namespace {

// Surfaces are looked for in the scene, because an agent may wake before the ground under it.
NavSurface* surfaceNearest(Vec3 point) {
    NavSurface* nearest = nullptr;
    float least = infinity;
    for (NavSurface* surface : findAll<NavSurface>(Search::Active)) {
        // May bake the surface's mesh on the spot, which makes a first search slow.
        auto ground = surface->enabled() ? surface->mesh().nearestPoint(point) : std::nullopt;
        if (!ground || glm::distance(*ground, point) >= least) continue;
        least = glm::distance(*ground, point);
        nearest = surface;
    }
    return nearest;
}

void requireFinite(Vec3 point) {
    if (!isFinite(point)) throw Error("an agent cannot go to a point that is not finite");
}

}  // namespace

// Even an empty mesh is kept. Colliders that move or appear later change nothing until the surface
// has been disabled and is used again.
const NavMesh& NavSurface::mesh() {
    if (built) return *built;
    Triangles ground;
    for (const Collider* collider : object().componentsBelow<Collider>()) {
        if (isGround(*collider, layers)) collider->addSurfaceTo(ground);
    }
    // The surface itself is passed as the settings, since it derives from them.
    built = std::make_unique<NavMesh>(ground, *this);
    return *built;
}

void NavSurface::onStart() {
    mesh();
}

void NavSurface::onDisable() {
    built.reset();
}

void NavSurface::describe(Type<NavSurface>& type) {
    using S = NavSurface;
    type.members<&S::agentRadius, &S::agentHeight, &S::stepHeight, &S::slopeLimit, &S::cellSize, &S::layers>();
}

void NavAgent::onEnable() {
    Navigation::get().agents.push_back(this);
}

void NavAgent::onDisable() {
    std::erase(Navigation::get().agents, this);
    halt();
}

// The reverse of `standAt`: with an offset of 1, an origin at height 3 has its feet at 2.
Vec3 NavAgent::feet() const {
    return object().position() - worldUp * baseOffset;
}

NavPath NavAgent::calculatePath(Vec3 destination) const {
    requireFinite(destination);
    NavSurface* ground = surfaceNearest(feet());
    return ground ? ground->mesh().findPath(feet(), destination) : NavPath{};
}

// Keeps the pace, so an agent sent elsewhere while walking does not start from rest.
bool NavAgent::setDestination(Vec3 destination) {
    requireFinite(destination);
    surface = surfaceNearest(feet());
    NavPath path = surface ? surface->mesh().findPath(feet(), destination) : NavPath{};
    if (path.corners.empty()) {
        halt();
        return false;
    }
    // The end that can be reached, not the place asked for, so planning again leads to the same
    // spot.
    goal = path.corners.back();
    // Reversed so that passing a corner is a cheap `pop_back`.
    corners.assign(path.corners.rbegin(), path.corners.rend());
    lastPosition = object().position();
    return true;
}

void NavAgent::place(Vec3 position) {
    requireFinite(position);
    halt();
    surface = surfaceNearest(position);
    if (surface)
        standAt(*surface->mesh().nearestPoint(position));
    else
        object().setPosition(position);
}

// Measured level, as movement is: from the origin over (3, 1, 0) to (3, 1, 4) is 3 + 4 = 7.
float NavAgent::remainingDistance() const {
    float distance = 0;
    Vec3 from = feet();
    for (auto corner = corners.rbegin(); corner != corners.rend(); from = *corner++)
        distance += glm::length(level(*corner - from));
    return distance;
}

void NavAgent::advance(float seconds) {
    if (isStopped || !hasPath()) {
        pace = 0;
        motion = {};
        return;
    }
    bool groundChanged = !surface || !surface->activeAndEnabled();
    // An exact comparison will do, because `lastPosition` is read back from the object after each
    // move.
    if ((groundChanged || object().position() != lastPosition) && !setDestination(goal)) return;

    float toGo = remainingDistance() - stoppingDistance;
    if (toGo <= arrivalDistance) return halt();
    // The fastest pace from which the agent can still stop in time, from v² = 2ad: at 8 m/s², 2
    // m/s with 0.25 m to go and 4 m/s with 1 m.
    float brakingPace = std::sqrt(2 * std::max(acceleration, 0.0f) * toGo);
    pace = std::max(std::min({pace + acceleration * seconds, speed, brakingPace}), 0.0f);

    Vec3 from = feet();
    followPath(std::min(pace * seconds, toGo));
    // Taken from the ground really covered, so it can differ from `pace` where the path bends.
    motion = level(feet() - from) / seconds;
    if (turnSpeed > 0 && motion != Vec3())
        object().setRotation(rotateTowards(object().rotation(), lookRotation(motion), turnSpeed * seconds));
}

// Needs a path and a live surface, which `advance` has made sure of. With 0.5 m to walk and a
// corner 0.2 m away, the remaining 0.3 m go towards the corner after it.
void NavAgent::followPath(float distance) {
    Vec3 point = feet();
    // The last corner stays, so that the path ends in `advance` and not here.
    while (corners.size() > 1 && glm::length(level(corners.back() - point)) <= distance) {
        distance -= glm::length(level(corners.back() - point));
        point = corners.back();
        corners.pop_back();
    }
    point += normalized(level(corners.back() - point)) * distance;
    // Corners are only where the path bends, so steps and ramps between them come from the mesh.
    point.y = surface->mesh().nearestPoint(point).value_or(point).y;
    standAt(point);
}

void NavAgent::standAt(Vec3 ground) {
    object().setPosition(ground + worldUp * baseOffset);
    lastPosition = object().position();
}

void NavAgent::halt() {
    corners.clear();
    motion = {};
    pace = 0;
}

void NavAgent::describe(Type<NavAgent>& type) {
    using A = NavAgent;
    type.members<&A::speed, &A::acceleration, &A::turnSpeed, &A::stoppingDistance, &A::baseOffset, &A::setDestination,
                 &A::stop, &A::resume, &A::place>()
        .property<&A::stopped>()
        .property<&A::hasPath>()
        .property<&A::destination>()
        .property<&A::remainingDistance>()
        .property<&A::velocity>();
}

void registerNavigationTypes() {
    registerTypes<NavSurface, NavAgent>();
}

}  // namespace engine
