/*
 * Moves a projectile through one step as a point on a straight ray, without Bullet's solver. The
 * velocity is advanced first, then the ray is cast against solids, and a hit ends the path and
 * changes the velocity by an impulse. Trigger volumes are looked for last, along the path that was
 * really flown, so one behind the struck surface is not entered. `lastStruck` and `volumes` on the
 * body carry over from step to step and keep lasting contacts and stays from being reported again.
 */
#include "engine/physics/simulation/projectile_flight.h"

#include <LinearMath/btTransformUtil.h>

#include <algorithm>

#include "engine/scene/time.h"

namespace engine::physics {
namespace {

/// Keeps the next step's ray from starting in the surface that was hit.
constexpr double standOff = 0.001;
constexpr double stepTime = physicsStepTime;

class Flight {
public:
    Flight(BodyState& body, const ColliderIndex& index)
        : body(body),
          rigid(body.rigid),
          index(index),
          own(body.colliders().empty() ? nullptr : body.colliders().front()),
          from(rigid.getCenterOfMassPosition()) {}

    FlightEvents run() {
        btVector3 start = rigid.getLinearVelocity();
        btVector3 acceleration = rigid.getGravity() + rigid.getTotalForce() * rigid.getInvMass();
        rigid.clearForces();
        rigid.setLinearVelocity(start + acceleration * stepTime);
        rigid.applyDamping(stepTime);
        // The mean of the old and new velocities, which is exact under constant acceleration. From
        // rest to 1 m/s in 0.1 s makes 0.05 m.
        btVector3 to = from + (start + rigid.getLinearVelocity()) * (stepTime / 2);

        std::optional<PieceImpact> impact;
        auto meets = [&](const ColliderState& other) { return index.meets(*own, other); };
        // A projectile that is itself a trigger flies through solids but still enters volumes.
        if (own && !own->trigger) impact = ColliderIndex::cast(index.solids, from, to, meets);
        if (impact) {
            // The share of the path flown stands for the share of the step, so a hit at 0.25 keeps
            // a quarter of the step's change in velocity.
            rigid.setLinearVelocity(start.lerp(rigid.getLinearVelocity(), impact->fraction));
            bounce(*impact);
            to = impact->point + impact->normal * standOff;
        }
        // Set only after `bounce()`, which compares with the surface of the step before. A step
        // without a hit clears it, so the next touch is reported again.
        body.lastStruck = impact ? &impact->collider->collider : nullptr;
        if (own) passVolumes(to);

        btTransform pose;
        btTransformUtil::integrateTransform(rigid.getWorldTransform(), zeroVector, rigid.getAngularVelocity(), stepTime,
                                            pose);
        // The integration is wanted for its rotation alone; the position is the one found above.
        pose.setOrigin(to);
        rigid.setCenterOfMassTransform(pose);
        return std::move(events);
    }

private:
    void bounce(const PieceImpact& impact) {
        const Collider& surface = impact.collider->collider;
        // Without a simulated body the surface gives way to nothing and has no velocity.
        BodyState* struck =
            impact.collider->body && impact.collider->body->simulated() ? impact.collider->body : nullptr;
        btVector3 relative = rigid.getLinearVelocity() - (struck ? struck->velocityAt(impact.point) : zeroVector);
        // One that slides along a surface meets it in every step.
        if (body.lastStruck != &surface) {
            events.contact = ContactEvent{impact.collider->collider, own->collider, fromBullet(impact.point),
                                          fromBullet(impact.normal), fromBullet(relative)};
        }

        // The change of relative speed along a direction for a unit of impulse.
        auto give = [&](const btVector3& direction) {
            return rigid.getInvMass() + (struck ? struck->rigid.computeImpulseDenominator(impact.point, direction) : 0);
        };
        double approach = std::max(-relative.dot(impact.normal), 0.0);
        // With a mass of 2, an approach of 10 and both bouncinesses 0.5 on a firm surface, this is
        // 1.5 * 10 / 0.5 = 30. That changes the speed by 15, so it leaves at 5. When the two
        // already part, approach is zero and there is no impulse at all.
        double rebound = (1 + (surface.bounciness + own->collider.bounciness) / 2) * approach / give(impact.normal);
        btVector3 slip = relative - impact.normal * relative.dot(impact.normal);
        // Bullet returns a unit vector even for zero slip, so the division below holds and the
        // grip comes out as zero.
        btVector3 slipDirection = btVector3(slip).safeNormalize();
        double friction = (surface.friction + own->collider.friction) / 2;
        // Friction may stop the slip but not reverse it. With the rebound of 30 and a friction of
        // 0.4 the most is 12: a slip of 3 needs 6 and stops, while a slip of 8 needs 16 and keeps
        // 2.
        double grip = std::min(slip.length() / give(slipDirection), friction * rebound);

        btVector3 impulse = impact.normal * rebound - slipDirection * grip;
        rigid.applyCentralImpulse(impulse);
        if (struck) struck->strike(-impulse, impact.point);
    }

    struct Passage {
        Collider* volume;
        double fraction;
        bool endsInside;
    };

    std::vector<Passage> findPassages(const btVector3& to) const {
        std::vector<Passage> passages;
        index.triggers.visit(from, to, [&](Piece& piece) {
            if (!index.meets(*own, *piece.owner)) return;
            auto impact = piece.solid->cast(from, to);
            bool startsInside = piece.solid->contains(from);
            // A start inside counts as fraction 0, whether or not the ray also meets the surface.
            // Otherwise `impact` is set and may be read.
            if (impact || startsInside)
                passages.push_back(
                    {&piece.owner->collider, startsInside ? 0 : impact->fraction, piece.solid->contains(to)});
        });
        std::stable_sort(passages.begin(), passages.end(), [](auto& a, auto& b) { return a.fraction < b.fraction; });
        return passages;
    }

    void passVolumes(const btVector3& to) {
        std::vector<Passage> passages = findPassages(to);
        std::vector<Ref<Collider>>& volumes = body.volumes;
        for (const Passage& passage : passages) {
            // Skips volumes entered in earlier steps, and further pieces of one that was entered
            // just now.
            if (std::count(volumes.begin(), volumes.end(), passage.volume) > 0) continue;
            volumes.push_back(passage.volume);
            events.volumes.push_back({passage.volume, own->collider, true});
        }
        // A volume is kept while the path ends inside at least one of its pieces. One that is
        // crossed whole in a single step is entered above and left here, so both events are sent.
        std::erase_if(volumes, [&](const Ref<Collider>& volume) {
            auto staysIn = [&](const Passage& passage) { return volume == passage.volume && passage.endsInside; };
            if (std::any_of(passages.begin(), passages.end(), staysIn)) return false;
            events.volumes.push_back({volume, own->collider, false});
            return true;
        });
    }

    BodyState& body;
    btRigidBody& rigid;
    const ColliderIndex& index;
    ColliderState* own;
    btVector3 from;
    FlightEvents events;
};

}  // namespace

FlightEvents flyProjectile(BodyState& projectile, const ColliderIndex& index) {
    return Flight(projectile, index).run();
}

}  // namespace engine::physics
