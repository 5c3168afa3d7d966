/*
 * Leaves holes where projectiles strike, in two separate ways. createHole keeps a shared list,
 * oldest first, and once that is over its size it moves the oldest hole to the new spot instead of
 * instantiating another. BulletHole answers contacts on its own object with its own template and
 * adds nothing to that list, so clearPool leaves its holes alone.
 */
#include "shooting/weapons/ballistics/bullet_holes.h"

#include <utility>

#include "engine/engine.h"
#include "shell/feedback/console_msg.h"
#include "shell/language/string_data_base.h"
#include "shooting/weapons/targets/target_count.h"

using namespace engine;

namespace {

constexpr int holesClearedLine = 104;

/// Null while the pool has room, which it also has once the entry of a hole that is gone has been dropped.
BulletHolePool* takeOldestOfFullPool() {
    auto& pool = BulletHolePool::holesPool;
    // With a poolSize of 200, reuse starts at 201 entries. If the first of those is gone, dropping
    // it brings the count to 200 and the caller instantiates a hole again.
    while (pool.count() > BulletHolePool::poolSize && !pool.empty()) {
        BulletHolePool* oldest = pool.front().get();
        pool.removeAt(0);
        if (oldest && !oldest->object().doomed()) return oldest;
    }
    return nullptr;
}

/// It keeps its size however the surface is scaled.
void stick(Object& hole, Vec3 position, Quat rotation, Object& surface) {
    // Detached first, so that a local scale of 1 is also the scale in the world.
    hole.setParent(nullptr);
    hole.setLocalScale(Vec3(1));
    hole.setPosition(position);
    hole.setRotation(rotation);
    hole.setParent(&surface);
    hole.setActive(true);
}

}  // namespace

Quat withRandomRoll(Quat rotation) {
    // Multiplied on the right, the roll turns about the hole's own forward axis and leaves its
    // facing alone.
    return rotation * angleAxis(static_cast<float>(randomInt(-180, 180)), worldForward);
}

void BulletHolePool::createHole(Vec3 position, Quat rotation, Object& parent, const TemplateRef& holeTemplate) {
    rotation = withRandomRoll(rotation);
    if (BulletHolePool* reused = takeOldestOfFullPool()) {
        if (reused->impactDust) reused->impactDust->setActive(false);
        stick(reused->object(), position, rotation, parent);
        // It goes back in at the end, as the newest, which keeps the list in order of age.
        holesPool.push_back(reused);
        if (reused->impactDust) reused->impactDust->setActive(true);
    } else {
        Object& hole = *holeTemplate->instantiate(position, rotation);
        stick(hole, position, rotation, parent);
        holesPool.push_back(hole.component<BulletHolePool>());
    }
}

void BulletHolePool::clearPool() {
    for (const Ref<BulletHolePool>& hole : std::exchange(holesPool, {})) {
        if (hole) hole->destroyMe();
    }
    TargetCount::resetTarget(true);
    Console_Msg::showMsg(StringDataBase::getString(holesClearedLine));
}

void BulletHolePool::onEnable() {
    // The method is named by a string, so a rename has to reach this line too. A hole that ends
    // this way leaves its entry in holesPool until takeOldestOfFullPool or clearPool drops it.
    if (lifeSpam >= 0) callLater("destroyMe", lifeSpam);
}

void BulletHolePool::describe(Type<BulletHolePool>& type) {
    using T = BulletHolePool;
    type.members<&T::poolSize, &T::holesPool, &T::impactDust, &T::lifeSpam, &T::createHole, &T::clearPool,
                 &T::disableHitHole, &T::destroyMe>();
}

void BulletHole::onContact(const Contact& contact) {
    if (!isActive || contact.object.tag != hitTag) return;
    logInfo("{} - Hit!", object().name);
    if (!impactHole) return;

    // The contact's normal points into this surface.
    const Quat rotation = withRandomRoll(fromToRotation(worldForward, -contact.normal));
    const Ref<Object> hole = impactHole->instantiate(contact.point - contact.object.forward() * forwardGap, rotation);
    if (hole) hole->setParent(&object());
}

void BulletHole::describe(Type<BulletHole>& type) {
    using T = BulletHole;
    type.members<&T::isActive, &T::impactHole, &T::hitTag, &T::forwardGap>();
}
