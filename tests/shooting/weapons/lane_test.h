#pragma once

#include "engine/ui/text.h"
#include "shell/feedback/console_msg.h"
#include "shooting/weapons/firearm/weapon.h"
#include "shooting/weapons/player/player_fps.h"
#include "shooting/weapons/targets/target_count.h"
#include "support/scene_test.h"

/// The whole start scene, playing scenes/lane.yaml.
class LaneTest : public SceneTest {
protected:
    /// The player's weapon slots there.
    static constexpr int pistol = 1, revolver = 2, submachineGun = 3;

    void SetUp() override { launchLane(); }
    void launchLane(const std::string& options = "") {
        launch("--scene " + (testsFolder() / "scenes/lane.yaml").string() + " " + options);
        seconds(0.5);
    }

    static Player_FPS& player() { return *Player_FPS::selectedPlayer; }
    static std::string line() { return Console_Msg::isShowingMsg() ? Console_Msg::instance->console_msg->text : ""; }
    TargetCount& station() { return get<TargetCount>("Lane/Station"); }

    /// Returns once it is raised and its name has left the console.
    Weapon& take(int slot) {
        player().changeWeapon(slot, true);
        seconds(1.2);
        return *Weapon::currentWeapon;
    }

    /// Puts the player on the floor behind the firing line: the ring target's booth is at 0, the plates' at 1.8.
    void standAt(float x, float z = -0.7f) {
        player().object().setPosition({x, 0.02f, z});
        seconds(0.2);
    }

    /// A counted shot of 8 g at 400 m/s that flies straight. `fields` override its Bullet's.
    void fire(engine::Vec3 from, engine::Vec3 at, const std::string& fields = "") {
        load(fmt::format(R"(
- name: Shot
  tag: WepProjectile
  layer: Projectile
  components:
    - RigidBody: {{projectile: true, mass: 0.008, useGravity: false}}
    - SphereCollider: {{radius: 0.005, bounciness: 1, friction: 0}}
    - Bullet: {{<<: {{startVel: 400, variation: 0, casualMode: true, impactHole: targets/hole, gapHole: 0.002}}, {}}}
)",
                         fields));
        engine::Object& shot = *engine::rootObjects().back();
        shot.setPosition(from);
        shot.lookAt(at);
        TargetCount::addShot();
    }

    /// The same from 3 m in front of `point`, waiting for it to arrive.
    void shootAt(engine::Vec3 point, const std::string& fields = "") {
        fire(point - engine::Vec3(0, 0, 3), point, fields);
        seconds(0.1);
    }
};
