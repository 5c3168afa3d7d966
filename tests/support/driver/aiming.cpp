#include "support/driver/aiming.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/layer_table.h"
#include "engine/render/camera.h"
#include "shell/settings/inputs.h"
#include "shooting/weapons/ballistics/bullet.h"
#include "shooting/weapons/firearm/weapon.h"
#include "shooting/weapons/player/first_person_controller.h"
#include "shooting/weapons/player/player_fps.h"
#include "support/driver/driver.h"
#include "support/driver/spots.h"
#include "support/driver/view_turning.h"

using namespace engine;

namespace {

constexpr float roughAim = 0.3f;     // Degrees.
constexpr float fineAim = 0.01f;     // Metres at the target.
constexpr float followingRate = 30;  // Shares of the error a second.
constexpr float greatestFollowingShare = 0.9f;
constexpr int longestFollowing = 3;  // Seconds; then the sights are as near as the sway lets them come.
constexpr float axisPerPixel = 0.1f;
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

Vec3 holdOver(const Object& target) {
    const Vec3 middle = middleOf(target);
    return middle + worldUp * dropOver(glm::distance(lineOfFire().origin, middle));
}

void requireClearShot(const Object& target) {
    // What a shot meets, but for the one who fires it.
    static const LayerMask metByShots = physics::LayerTable::load().metBy(layerNamed("Projectile"));
    const LayerMask obstacles = metByShots.without(layerNamed("Player"));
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

Vec2 degreesPerPixel() {
    const Player_FPS& player = *Player_FPS::selectedPlayer;
    const auto& look = player.agent->m_MouseLook;
    Vec2 rate(look.XSensitivity, Inputs::invertMouse ? -look.YSensitivity : look.YSensitivity);
    if (const Ref<Weapon> weapon = player.currentWeapon; weapon && weapon->isActive) {
        rate *= Vec2(weapon->XSensitivity, weapon->YSensitivity);
    }
    return rate * Inputs::mouseSensibility * axisPerPixel;
}

/// A correction in every frame keeps up with a sway that outruns whole moves.
void follow(Driver& driver, const Ref<Object> target, FunctionRef<bool(float)> done) {
    LookingHand hand(driver);
    const int fps = driver.options().fps;
    const float share = std::min(followingRate / fps, greatestFollowingShare);
    for (int frame = 0; frame < longestFollowing * fps; ++frame) {
        const Ray line = lineOfFire();
        const Vec3 toPoint = holdOver(*target) - line.origin;
        const Vec2 error = turnBetween(line.direction, toPoint);
        if (done(glm::radians(glm::length(error)) * glm::length(toPoint))) return;
        hand.move(error * share / degreesPerPixel());
        driver.frames();
    }
}

}  // namespace

void aimAt(Driver& driver, Object& object) {
    const Ref<Object> target = object;
    if (!target->activeInHierarchy()) throw Error("{} is not active", target->path());
    driver.frames();
    waitForSteadyWeapon(driver);

    auto point = [&] { return holdOver(*target); };
    if (!turnView(driver, &lineOfFire, point, roughAim)) {
        throw Error("the sights cannot be brought onto {}", target->path());
    }
    follow(driver, target, [](float metresOff) { return metresOff <= fineAim; });
    requireClearShot(*target);
}

void keepAimOn(Driver& driver, Object& target, FunctionRef<bool(float)> done) {
    follow(driver, target, done);
}
