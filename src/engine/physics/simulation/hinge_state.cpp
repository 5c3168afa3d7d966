/*
 * Ties a hinge's body to another body, or to the fixed `ground`, by a Bullet constraint. In each
 * step `prepare()` compares the wanted ends and drive with those in use, rebuilds or adjusts what
 * differs, and then applies the spring as a change of velocity before Bullet solves. The force
 * that Bullet reports back afterwards decides whether the hinge is overloaded.
 */
#include "engine/physics/simulation/hinge_state.h"

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/scene/time.h"

namespace engine::physics {
namespace {

constexpr int turnAboutX = 3;
constexpr int solverIterations = 40;
/// The share of an error that is mended in one step.
constexpr double errorCorrection = 0.6;

/// Bullet counts this angle the other way round.
double toConstraintAngle(float degrees) {
    return -btRadians(degrees);
}

}  // namespace

HingeState::End::End(const RigidBody* component) {
    BodyState* state = BodyState::of(component);
    if (!state || !state->simulated()) return;
    body = state;
    shapeVersion = state->shapeVersion;
}

HingeState::HingeState(Hinge& component, btDiscreteDynamicsWorld& world) : component(component), world(world) {}

HingeState::~HingeState() {
    disconnect();
}

void HingeState::prepare() {
    End wantedOwn(component.object().component<RigidBody>()), wantedOther(component.connectedBody.get());
    if (!component.anchored()) wantedOwn = End();
    // A hinge connected to its own body is tied to the ground instead.
    if (wantedOther.body == wantedOwn.body) wantedOther = End();
    // The ends compare shape versions too, because the constraint's frames are relative to the
    // body's Bullet transform.
    if (wantedOwn != own || wantedOther != other) {
        disconnect();
        own = wantedOwn;
        other = wantedOther;
        if (own.body) connect();
    }
    if (!constraint) return;
    // The ground stands at the identity, so its frame is the rest frame in world space and has to
    // follow when that moves. Between two bodies the frame stays as it was at connection.
    if (btTransform rest = restFrame(); !other.body && !(rest == constraint->getFrameOffsetA())) {
        constraint->setFrames(rest, constraint->getFrameOffsetB());
        own.body->rigid.activate();
    }
    Drive wanted{component.limits, component.useSpring, component.spring, component.damper, component.targetAngle};
    // After a reconnection `drive` is empty and differs from any wanted one, so the fresh
    // constraint gets its limits here.
    if (drive != wanted) applyDrive(wanted);
    if (wanted.useSpring && own.body->awake()) pullSpring();
    // Bullet writes this only when it solves the constraint. While the bodies sleep, an old force
    // would otherwise linger and could break the hinge.
    feedback.m_appliedForceBodyB = zeroVector;
}

bool HingeState::overloaded() const {
    return constraint && component.breakForce > 0 && feedback.m_appliedForceBodyB.length() > component.breakForce;
}

void HingeState::forget(const BodyState& gone) {
    if (own.body == &gone || other.body == &gone) disconnect();
}

btTransform HingeState::restFrame() const {
    return toBullet(component.restPosition(), component.restRotation()) * frameOnObject;
}

void HingeState::connect() {
    Vec3 anchor = Vec3(stretchOf(component.object()) * Vec4(component.anchor, 1));
    frameOnObject = toBullet(anchor, fromToRotation(worldRight, component.axis));
    btRigidBody& base = other.body ? other.body->rigid : ground;
    btRigidBody& turning = own.body->rigid;
    // The base's frame comes from the rest pose and the body's from its present pose. A door that
    // is 20 degrees open when connected therefore counts as 20 degrees open, not as closed.
    constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        base, turning, base.getWorldTransform().inverseTimes(restFrame()),
        turning.getWorldTransform().inverseTimes(poseOf(component.object()) * frameOnObject));
    for (int axis = 0; axis < 6; ++axis) {
        constraint->setLimit(axis, 0, 0);
        constraint->setParam(BT_CONSTRAINT_STOP_ERP, errorCorrection, axis);
    }
    constraint->setOverrideNumSolverIterations(solverIterations);
    constraint->setJointFeedback(&feedback);
    world.addConstraint(constraint.get(), true);
    ++own.body->hinges;
}

void HingeState::disconnect() {
    // The body is still needed here for its count and its waking, so the ends are cleared last.
    if (constraint) {
        world.removeConstraint(constraint.get());
        --own.body->hinges;
        own.body->rigid.activate();
        if (other.body) other.body->rigid.activate();
    }
    constraint.reset();
    drive.reset();
    own = other = End();
}

void HingeState::applyDrive(const Drive& wanted) {
    drive = wanted;
    // Negating the angles swaps their order: limits of -30 and 90 degrees become -90 and 30. Equal
    // limits leave the hinge free, as crossed ones do.
    if (wanted.limits.x < wanted.limits.y)
        constraint->setLimit(turnAboutX, toConstraintAngle(wanted.limits.y), toConstraintAngle(wanted.limits.x));
    else
        constraint->setLimit(turnAboutX, 1, -1);  // Crossed limits leave an axis free.
    own.body->rigid.activate();
}

// Solved for the end of the step, so that it is steady however stiff. Bullet's own spring gets steady by weakening
// itself, which leaves a plate too slow to stand up.
void HingeState::pullSpring() {
    btRigidBody &rigid = own.body->rigid, &base = constraint->getRigidBodyA();
    btTransform frame = rigid.getWorldTransform() * constraint->getFrameOffsetB();
    btVector3 axis = frame.getBasis().getColumn(0);
    double spin = axis.dot(rigid.getAngularVelocity() - base.getAngularVelocity());
    double stiffness = std::max(drive->spring, 0.0f);
    // By the end of the step the angle will have moved on by spin times step, so the spring's
    // share of that acts as extra damping.
    double resistance = std::max(drive->damper, 0.0f) + stiffness * physicsStepTime;
    double torque = stiffness * btRadians(drive->targetAngle - component.angle()) - resistance * spin;

    if (other.body) {
        // The sum of both bodies' inverse inertias about the axis. Opposite impulses keep their
        // total angular momentum unchanged.
        double give = rigid.computeAngularImpulseDenominator(axis) + base.computeAngularImpulseDenominator(axis);
        btVector3 impulse = axis * (torque * physicsStepTime / (1 + resistance * physicsStepTime * give));
        rigid.applyTorqueImpulse(impulse);
        base.applyTorqueImpulse(-impulse);
        return;
    }

    // About a firm axis the inertia and the pull of gravity are known exactly.
    btVector3 swing = axis.cross(rigid.getCenterOfMassPosition() - frame.getOrigin());
    btVector3 ownAxis = axis * rigid.getWorldTransform().getBasis();
    // The inertia about the centre of mass, plus mass times the squared distance of that centre
    // from the axis.
    double inertia = ownAxis.dot(rigid.getLocalInertia() * ownAxis) + rigid.getMass() * swing.length2();
    double weight = rigid.getMass() * rigid.getGravity().dot(swing);
    // Bullet adds gravity itself during the step, so the spin that weight alone would give is
    // taken off again. Without weight or damper, and were the step 0.02, a spring of 100 with an
    // error of 0.5 rad and an inertia of 0.01 gives 1 / (0.01 + 0.04) = 20 rad/s, or 0.4 rad of
    // the way. Without the resistance it would be 100 rad/s and 2 rad, far past the target.
    double spinUp = (torque + weight) * physicsStepTime / (inertia + resistance * physicsStepTime) -
                    weight * physicsStepTime / inertia;
    rigid.setAngularVelocity(rigid.getAngularVelocity() + axis * spinUp);
    // The centre of mass moves along its arc with the spin, so that the locked axes need not
    // correct it.
    rigid.setLinearVelocity(rigid.getLinearVelocity() + swing * spinUp);
}

}  // namespace engine::physics
