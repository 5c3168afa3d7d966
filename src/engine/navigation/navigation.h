#pragma once

#include <memory>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

/// Makes the firm colliders on and below its object into ground for agents. Those that belong to a body, a character
/// or an agent are left out. The mesh is built when it is first needed, from what is switched on then.
class NavSurface : public Component, public NavMesh::Settings {
public:
    LayerMask layers;

    const NavMesh& mesh();

    static void describe(Type<NavSurface>& type);

private:
    void onStart() override;
    void onDisable() override;

    std::unique_ptr<NavMesh> built;
};

/// Walks its object over the nearest surface, turning it to face the way.
class NavAgent : public Component {
public:
    float speed = 3.5f;
    float acceleration = 8;
    float turnSpeed = 360;  ///< Degrees per second; 0 leaves the rotation alone.
    float stoppingDistance = 0;
    float baseOffset = 0;  ///< How far above the ground the object's origin is.

    /// The path is ready when the call returns. It leads as near to `destination` as the ground allows; false when
    /// there is no ground. A stopped agent keeps it until it is resumed.
    bool setDestination(Vec3 destination);
    NavPath calculatePath(Vec3 destination) const;
    /// It stands from its next move on, so stopping and resuming within one frame costs no speed.
    void stop() { isStopped = true; }
    void resume() { isStopped = false; }
    /// Puts it on the ground nearest to `position`, standing and without a path.
    void place(Vec3 position);

    bool stopped() const { return isStopped; }
    bool hasPath() const { return !corners.empty(); }  ///< Until it arrives.
    Vec3 destination() const { return goal; }
    float remainingDistance() const;          ///< Along the path; 0 without one.
    Vec3 velocity() const { return motion; }  ///< Exactly zero while it stands.

    static void describe(Type<NavAgent>& type);

private:
    friend class Navigation;

    void onEnable() override;
    void onDisable() override;

    void advance(float seconds);
    void followPath(float distance);
    void standAt(Vec3 ground);
    void halt();
    Vec3 feet() const;

    std::vector<Vec3> corners;  ///< Those still ahead, the next one last.
    Ref<NavSurface> surface;    ///< The one that the path lies on.
    Vec3 goal;
    Vec3 motion;
    Vec3 lastPosition;  ///< Where it left its object, to notice being moved by others.
    float pace = 0;
    bool isStopped = false;
};

void registerNavigationTypes();

}  // namespace engine
