#include "support/driver/aiming.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "shooting/weapons/ballistics/bullet.h"
#include "shooting/weapons/firearm/weapon.h"
#include "support/driver/driver.h"
#include "support/driver/spots.h"
#include "support/driver/view_turning.h"

using namespace engine;

namespace {

/// Degrees. Sway may outrun the finer ones, in which case the next has to do.
constexpr float tolerances[] = {0.02f, 0.06f, 0.25f};
constexpr double longestWait = 5;     // Seconds, for a reload or a kick to end.
constexpr float settledKick = 0.01f;  // Degrees.

const Weapon* raisedFirearm() {
    const Weapon* weapon = Weapon::currentWeapon.get();
    return weapon && weapon->isActive && weapon->muzzle && weapon->projectileInUse() ? weapon : nullptr;
}

Ray lineOfFire() {
    const Weapon* weapon = raisedFirearm();
    const Object& source = weapon ? *weapon->muzzle : mainCamera()->object();
    return {source.position(), source.forward()};
}

/// How far the held weapon's projectile falls on its way over `distance`.
float dropOver(float distance) {
    if (!raisedFirearm()) return 0;
    const Object& round = raisedFirearm()->projectileInUse()->prototype();
    const RigidBody& body = round.require<RigidBody>();
    if (!body.useGravity) return 0;

    const double speed = round.require<Bullet>().startVel, drag = body.drag, pull = -gravity.y;
    if (drag <= 0) return static_cast<float>(pull * std::pow(distance / speed, 2) / 2);
    if (distance * drag >= speed) throw Error("the projectile does not carry {} m", distance);
    const double flightTime = -std::log(1 - distance * drag / speed) / drag;
    return static_cast<float>(pull / drag * (flightTime - distance / speed));
}

/// The middle of its own collider if it has one, so that a ring target is not taken together with its stand.
Vec3 middleOf(const Object& target) {
    if (const Collider* own = target.component<Collider>()) return own->bounds().centre();
    const std::vector<Vec3> spots = colliderSpots(target);
    return spots.empty() ? target.position() : spots.front();
}

void requireClearShot(const Object& target) {
    const LayerMask obstacles = LayerMask::all().without(layerNamed("Player")).without(layerNamed("Debris"));
    const Vec3 middle = middleOf(target);
    const auto hit = castLine(lineOfFire().origin, middle, obstacles, Triggers::Ignore);
    // What lies directly upon it, as one ring does on another, is no cover.
    constexpr float thickness = 0.01f;
    if (!hit || hit->collider->object().isWithin(target) || glm::distance(hit->point, middle) < thickness) return;
    throw Error("{} is covered by {}", target.path(), hit->collider->object().path());
}

void waitForSteadyWeapon(Driver& driver) {
    driver.until(
        [] {
            const Weapon* weapon = Weapon::currentWeapon.get();
            return !weapon || (!weapon->isReloading && glm::length(weapon->recoilAngVel) < settledKick);
        },
        longestWait);
}

}  // namespace

void aimAt(Driver& driver, Object& object) {
    const Ref<Object> target = object;
    if (!target->activeInHierarchy()) throw Error("{} is not active", target->path());
    driver.frames();
    waitForSteadyWeapon(driver);

    auto holdOver = [&] {
        const Vec3 middle = middleOf(*target);
        return middle + worldUp * dropOver(glm::distance(lineOfFire().origin, middle));
    };
    for (float tolerance : tolerances) {
        if (turnView(driver, &lineOfFire, holdOver, tolerance)) return requireClearShot(*target);
    }
    throw Error("the sights cannot be brought onto {}", target->path());
}
