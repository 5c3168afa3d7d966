/*
 * Keeps one Bullet rigid body in agreement with a component and its object. Before a step,
 * `prepare` compares both with the values last agreed on and hands Bullet the differences; after
 * it, `publish` writes the outcome back and records it as the new agreement. A new or lost
 * collider, or another mode, takes the body out of the world through `dropShape`, and the next
 * `prepare` of a free body builds its shape and puts it back. `prepare` also notes the state at
 * the start of the step, which contact speeds rely on afterwards.
 */
#include "engine/physics/simulation/body_state.h"

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"

namespace engine::physics {
namespace {

// Bullet takes a mass of 0 for a static body, so smaller masses are raised to this.
constexpr float leastMass = 1e-7f;
// Per kilogram and about each axis, for a body with no solid piece to work it out from.
constexpr double shapelessInertia = 0.4;
constexpr double unturned = 0.001;  // Radians.
constexpr double tinyRadius = 0.05;
/// Writing a rotation to an object and reading it back may change its last digit.
constexpr float rotationNoise = 1e-6f;

/// A body that stays slower than this falls asleep.
struct Calm {
    // Bullet asks for both to be undercut, so the huge spin of `tinyCalm` leaves only the speed to
    // decide.
    double speed, spin;
};
constexpr Calm usualCalm{0.05, 0.2};
/// It may swing very slowly and still be on its way.
constexpr Calm hingedCalm{0.002, 0.03};
/// One that falls a good part of its own size in a step never quite stops rattling.
constexpr Calm tinyCalm{0.4, 1000};

btVector3 sizeOf(const Solid& solid) {
    Region box;
    solid.convexShape().getAabb(btTransform::getIdentity(), box.min, box.max);
    return box.max - box.min;
}

// The volume of the surrounding box, which serves as a weight between pieces. It overrates round
// ones: a ball of radius 1 counts as 8, not about 4.19.
double bulkOf(const Solid& solid) {
    btVector3 size = sizeOf(solid);
    return size.x() * size.y() * size.z();
}

/// About the body's axes, of a part of mass 1 at `pose`.
btVector3 inertiaOf(const btCollisionShape& part, const btTransform& pose) {
    btVector3 own;
    part.calculateLocalInertia(1, own);
    // Only the diagonal is kept, as Bullet takes the inertia as a vector. The squared offsets then
    // move the axes to the body's centre: a part 2 metres away along x adds 4 about y and z, and
    // nothing about x.
    btMatrix3x3 turned = pose.getBasis().scaled(own) * pose.getBasis().transpose();
    btVector3 squared = pose.getOrigin() * pose.getOrigin();
    return {turned[0][0] + squared.y() + squared.z(), turned[1][1] + squared.x() + squared.z(),
            turned[2][2] + squared.x() + squared.y()};
}

/// Bullet takes the share of the speed that is lost in a second.
double lossPerSecond(float drag) {
    // Bullet multiplies the speed by (1 - loss) to the power of the step time, which makes this a
    // decay by e^(-drag * time). A drag of 1 gives a loss of about 0.63; a negative one counts as
    // 0.
    return 1 - std::exp(-static_cast<double>(std::max(drag, 0.0f)));
}

template <class Visitor>
void eachSolidPiece(const std::vector<ColliderState*>& colliders, const Visitor& visit) {
    for (ColliderState* collider : colliders) {
        // Triggers add neither shape nor weight to a body.
        if (collider->trigger) continue;
        for (const Piece& piece : collider->pieces) visit(piece);
    }
}

}  // namespace

BodyState::BodyState(RigidBody& component, btDiscreteDynamicsWorld& world)
    : component(component), rigid(1, nullptr, nullptr), smooth(component.object()), world(world) {
    // Without this flag, adding the body to the world would overwrite the gravity chosen in
    // `applySettings`.
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    // Contacts find their way back to this object through the pointer.
    rigid.setUserPointer(this);
    updateMode();
}

BodyState::~BodyState() {
    // The world holds a bare pointer to `rigid`, which must be gone before the member is
    // destroyed.
    dropShape();
}

BodyState* BodyState::above(const Object& object) {
    if (BodyState* own = of(object.component<RigidBody>())) return own;
    return object.parent() ? above(*object.parent()) : nullptr;
}

bool BodyState::updateMode() {
    Mode wanted = component.kinematic ? Mode::Kinematic : component.projectile ? Mode::Projectile : Mode::Free;
    // A body starts as free, so the constructor's call changes nothing for a free one. Kinematic
    // wins when both switches are set.
    if (std::exchange(currentMode, wanted) == wanted) return false;
    dropShape();
    if (wanted == Mode::Kinematic) component.velocity = component.angularVelocity = Vec3();
    return true;
}

void BodyState::attach(ColliderState& collider) {
    auto before = [](const ColliderState* a, const ColliderState* b) { return a->id < b->id; };
    // Sorted by id, whatever the order of attaching: 5 goes between 3 and 8. The first solid one
    // lends the whole body its friction and bounciness.
    attached.insert(std::upper_bound(attached.begin(), attached.end(), &collider, before), &collider);
    dropShape();
}

void BodyState::detach(ColliderState& collider) {
    std::erase(attached, &collider);
    dropShape();
}

void BodyState::dropShape() {
    if (!std::exchange(inWorld, false)) return;
    // Comes before the removal, because that discards the body's contacts, and a sleeper resting
    // on it would stay hanging in the air.
    wakeNeighbours(world, rigid);
    world.removeRigidBody(&rigid);
}

ColliderState* BodyState::colliderAt(int part) const {
    // Bullet reports part -1 when the body uses its only part directly instead of the compound;
    // the clamp turns that into 0. There must be at least one part.
    return partOwners[std::clamp(part, 0, static_cast<int>(partOwners.size()) - 1)];
}

btVector3 BodyState::centreOfMass() const {
    btVector3 moment = zeroVector;
    double bulk = 0;
    eachSolidPiece(attached, [&](const Piece& piece) {
        // Pieces count by their bulk: one of 1 at x = 0 and one of 3 at x = 4 put the centre at x
        // = 3. With no bulk at all, the object's position stands in.
        moment += piece.solid->worldPose().getOrigin() * bulkOf(*piece.solid);
        bulk += bulkOf(*piece.solid);
    });
    return bulk > 0 ? moment / bulk : toBullet(object().position());
}

void BodyState::prepare(const LayerTable& layers) {
    if (currentMode == Mode::Kinematic) return;
    refuseNonsense();
    bool entering = currentMode == Mode::Free && !inWorld;
    // The order matters: the shape yields the inertia and the local centre that settings and pose
    // need, and the body enters the world with its mass and place already set.
    if (entering) buildShape();
    applySettings();
    applyPose();
    if (entering) {
        int layer = object().layer();
        world.addRigidBody(&rigid, static_cast<int>(LayerMask::only(layer).bits),
                           static_cast<int>(layers.metBy(layer).bits));
        inWorld = true;
    }
    applyMotion();
    // Noted after `applyMotion`, so that a velocity set by a script counts as the one the step
    // began with.
    wasAwake = rigid.isActive();
    earlierCentre = rigid.getCenterOfMassPosition();
    earlierVelocity = rigid.getLinearVelocity();
    earlierSpin = rigid.getAngularVelocity();
}

void BodyState::refuseNonsense() {
    RigidBody& c = component;
    if (isFinite(c.velocity) && isFinite(c.angularVelocity) && isFinite(Vec3(c.mass, c.drag, c.angularDrag))) return;
    logError("{}: RigidBody: a velocity, mass or drag that is not finite was refused", object().path());
    // One bad value sends both velocities back to the last agreed ones, while a finite mass or
    // drag stays as it was set.
    c.velocity = velocity;
    c.angularVelocity = angularVelocity;
    c.mass = std::isfinite(c.mass) ? c.mass : settings.mass;
    c.drag = std::isfinite(c.drag) ? c.drag : settings.drag;
    c.angularDrag = std::isfinite(c.angularDrag) ? c.angularDrag : settings.angularDrag;
}

void BodyState::buildShape() {
    // Bullet turns a body about its origin, so the frame sits at the centre of mass and takes its
    // axes from the object. `localCentre` remembers the way between the two.
    btTransform frame(toBullet(object().rotation()), centreOfMass());
    localCentre = poseOf(object()).invXform(frame.getOrigin());
    shape = std::make_unique<btCompoundShape>(false);
    partOwners.clear();
    btVector3 inertia = zeroVector;
    double bulk = 0;
    eachSolidPiece(attached, [&](const Piece& piece) {
        btTransform pose = frame.inverseTimes(piece.solid->worldPose());
        shape->addChildShape(pose, &piece.solid->convexShape());
        inertia += inertiaOf(piece.solid->convexShape(), pose) * bulkOf(*piece.solid);
        bulk += bulkOf(*piece.solid);
        btVector3 half = sizeOf(*piece.solid) / 2;
        innerRadius = partOwners.empty() ? half[half.minAxis()] : std::min(innerRadius, half[half.minAxis()]);
        // Must follow the order of `addChildShape`, since `colliderAt` looks owners up by the
        // part's index.
        partOwners.push_back(piece.owner);
    });
    inertiaPerMass = bulk > 0 ? inertia / bulk : btVector3(1, 1, 1) * shapelessInertia;
    // A compound forgets a part's contacts as soon as it lifts by a hair, which makes small bodies restless.
    bool plain = partOwners.size() == 1 && shape->getChildTransform(0).getRotation().getAngleShortestPath() < unturned;
    // A lone part with bulk is itself the centre of mass and thus has no offset, so its rotation
    // is all that needs checking before the compound is bypassed.
    rigid.setCollisionShape(plain ? shape->getChildShape(0) : shape.get());
    if (!partOwners.empty()) {
        rigid.setFriction(partOwners.front()->collider.friction);
        rigid.setRestitution(partOwners.front()->collider.bounciness);
    }
    ++shapeVersion;
    // Neither value matches an ordinary mass or position, so `applySettings` and `applyPose` will
    // hand theirs to Bullet again.
    settings.mass = -1;
    position = Vec3(infinity);
}

void BodyState::applySettings() {
    Settings wanted{component.mass, component.drag, component.angularDrag, component.useGravity, hinges > 0};
    if (std::exchange(settings, wanted) == wanted) return;
    double mass = std::max(settings.mass, leastMass);
    rigid.setMassProps(mass, inertiaPerMass * mass);
    // `setMassProps` changes only the local inertia; `applyMotion` reads the one in world axes.
    rigid.updateInertiaTensor();
    rigid.setGravity(settings.useGravity ? toBullet(gravity) : zeroVector);
    rigid.setDamping(lossPerSecond(settings.drag), lossPerSecond(settings.angularDrag));
    bool tiny = settings.useGravity && !partOwners.empty() && shape->getAngularMotionDisc() < tinyRadius;
    Calm calm = settings.hinged ? hingedCalm : tiny ? tinyCalm : usualCalm;
    rigid.setSleepingThresholds(calm.speed, calm.spin);
    // A sleeping body would not notice, for example, that its gravity was switched on.
    rigid.activate();
}

// Bullet's own position is finer than the object's, so it is kept unless the object was really moved.
void BodyState::applyPose() {
    bool moved = std::exchange(position, object().position()) != object().position();
    bool turned = glm::length(rotation - object().rotation()) > rotationNoise;
    if (!moved && !turned) return;
    rotation = object().rotation();
    // When the object was only turned, its origin is taken from Bullet's finer pose, and the
    // centre of mass swings about it.
    btVector3 origin = moved ? toBullet(position) : rigid.getWorldTransform() * -localCentre;
    btTransform pose(toBullet(rotation), origin);
    if (inWorld) wakeNeighbours(world, rigid);
    rigid.setCenterOfMassTransform(btTransform(pose.getBasis(), pose * localCentre));
    rigid.activate();
}

void BodyState::applyMotion() {
    RigidBody& c = component;
    bool pushed = c.force != Vec3() || c.torque != Vec3() || c.angularAcceleration != Vec3();
    if (pushed || c.velocity != velocity || c.angularVelocity != angularVelocity) rigid.activate();
    // Nothing is lost here, as any push or changed velocity has just woken the body.
    if (!rigid.isActive()) return;

    if (c.velocity != velocity) rigid.setLinearVelocity(toBullet(c.velocity));
    rigid.applyCentralForce(toBullet(std::exchange(c.force, {})));
    // Torque is turned into spin here rather than left to Bullet, so that the limit covers it too.
    // With steps of 0.02 seconds, a spin of 6 and an angular acceleration of 100 about the same
    // axis make 8, which is cut to 7.
    btVector3 spinUp = rigid.getInvInertiaTensorWorld() * toBullet(std::exchange(c.torque, {})) +
                       toBullet(std::exchange(c.angularAcceleration, {}));
    btVector3 newSpin = toBullet(c.angularVelocity) + spinUp * physicsStepTime;
    if (hinges == 0 && newSpin.length() > c.maxAngularVelocity)
        newSpin = newSpin.safeNormalize() * std::max(c.maxAngularVelocity, 0.0f);
    rigid.setAngularVelocity(newSpin);
}

void BodyState::publish() {
    // A body that fell asleep during this step is still published once, with its final pose.
    if (!wasAwake && !rigid.isActive()) return;
    const btTransform& frame = rigid.getWorldTransform();
    Vec3 newPosition = fromBullet(frame * -localCentre);
    Quat newRotation = fromBullet(frame.getRotation());
    Vec3 newVelocity = fromBullet(rigid.getLinearVelocity());
    // The early return leaves the object at its last good pose.
    if (!isFinite(newPosition) || !isFinite(newRotation) || !isFinite(newVelocity)) {
        logError("{}: RigidBody: it was pushed beyond all bounds, and has been made kinematic", object().path());
        component.kinematic = true;
        return;
    }
    smooth.stepTo(newPosition, newRotation);
    // Read back from the object instead of copied from the result, so that rounding there does not
    // look like a move to `applyPose`.
    position = object().position();
    rotation = object().rotation();
    component.velocity = velocity = newVelocity;
    component.angularVelocity = angularVelocity = fromBullet(rigid.getAngularVelocity());
}

btVector3 BodyState::velocityAt(const btVector3& point) const {
    btVector3 arm = point - rigid.getCenterOfMassPosition();
    // Uses the component's velocities, which already include strikes that Bullet has not been
    // given yet.
    return toBullet(component.velocity) + toBullet(component.angularVelocity).cross(arm);
}

btVector3 BodyState::earlierVelocityAt(const btVector3& point) const {
    return earlierVelocity + earlierSpin.cross(point - earlierCentre);
}

void BodyState::strike(const btVector3& impulse, const btVector3& point) {
    btVector3 arm = point - rigid.getCenterOfMassPosition();
    // Changing the component is enough: the next `applyMotion` sees the difference and wakes the
    // body. An impulse of 10 on 2 kilograms adds 5 metres per second.
    component.velocity += fromBullet(impulse * rigid.getInvMass());
    component.angularVelocity += fromBullet(rigid.getInvInertiaTensorWorld() * arm.cross(impulse));
}

}  // namespace engine::physics
