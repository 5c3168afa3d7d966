#pragma once

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <vector>

#include "engine/physics/geometry/solid.h"

namespace engine::physics {

/// One move of an upright capsule among solids: it slides along walls, climbs steps and stands on slopes.
class CapsuleWalk {
public:
    struct Build {
        double radius;
        double height;
        double skin;  ///< The gap kept to every surface.
        double stepHeight;
        double slopeLimit;  ///< Degrees.
    };

    struct Obstacle {
        const Solid* solid;
        bool loose;  ///< It gives way, so the capsule is never pushed out of it.
    };

    enum class Side { Below, Around, Above };

    struct Bump {
        std::size_t obstacle;
        Impact impact;
        Side side;
    };

    struct Outcome {
        btVector3 centre;
        std::vector<Bump> bumps;
    };

    /// `obstacles` holds all that the move can reach and outlives the walk.
    CapsuleWalk(const Build& build, const std::vector<Obstacle>& obstacles);

    Outcome move(const btVector3& centre, const btVector3& motion) const;

private:
    enum class Pass { Rise, Advance, Settle };

    Convex at(const btVector3& centre) const;
    btVector3 freed(btVector3 centre) const;
    Outcome attempt(const btVector3& centre, const btVector3& motion, double lift) const;
    bool climbedTooMuch(const btVector3& start, const Outcome& outcome) const;
    void slide(Outcome& outcome, btVector3 motion, Pass pass) const;
    /// Moves up to the first obstacle.
    std::optional<Bump> travel(btVector3& centre, const btVector3& motion) const;
    bool isFooting(const Bump& bump) const;

    Build build;
    const std::vector<Obstacle>& obstacles;
    btCapsuleShape shape;
    double leastFootingUp;  ///< The y of the steepest walkable normal.
};

}  // namespace engine::physics
