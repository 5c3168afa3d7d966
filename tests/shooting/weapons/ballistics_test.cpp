/*
 * Fires bullets at props hung in the air above the lane and checks what follows: the station's
 * count, the holes, and the sounds, pushes and messages of the prop. A test builds its target with
 * addProp, sends a shot with shootAt or fire, and reads the result from the station, the console,
 * the log or the prop's own components. The player stands in the ring target's booth from the
 * start, so that the station there does the counting. Props share one name and one place, so a
 * test that needs another must destroy the first.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "shooting/weapons/ballistics/bullet.h"
#include "shooting/weapons/ballistics/bullet_holes.h"
#include "shooting/weapons/lane_test.h"

using namespace engine;

namespace {

/// Shots are fired high above the hall, and count at the ring station.
class Ballistics : public LaneTest {
protected:
    // addProp spells out the same position in its text, so the two must change together.
    const Vec3 aloft{0, 50, 0};
    // In these tests this tiny value makes a shot ricochet, while 0 keeps it from doing so.
    const std::string alwaysGlancing = "ricochetProb: 0.00001";

    void SetUp() override {
        launchLane();
        standAt(0);
    }
    // Either argument may be empty or leave a trailing comma, which YAML allows inside brackets
    // and braces.
    void addProp(const std::string& components, const std::string& more = "") {
        load(fmt::format("- {{name: Prop, position: [0, 50, 0], components: [{}], {}}}", components, more));
    }
    long long outcomes() { return readPath("Station:TargetCount.outcomes").value.toInt(); }
    // Matches a whole log line, not a part of one.
    bool logged(const std::string& text) { return std::count(driver().log().begin(), driver().log().end(), text) > 0; }
};

}  // namespace

TEST_F(Ballistics, AShotCountsOneMissUnlessItRicochetsOrTheSurfaceForgivesIt) {
    struct Case {
        std::string tag, bullet, prop;
        bool fliesOn;
        int misses;
    };
    // The second and third rows differ only in impactVelDump, which ends the flight at the wall
    // and turns no miss into one. The last two show that a prop's noRicochet overrules the bullet,
    // whatever the tag.
    const Case cases[] = {
        {"Wall", "ricochetProb: 0", "", false, 1},
        {"Wall", alwaysGlancing, "", true, 0},
        {"Wall", alwaysGlancing + ", impactVelDump: 0.1", "", false, 1},
        {"NoRicochet", alwaysGlancing, "", false, 1},
        {"TargetRicochet", "ricochetProb: 0", "", false, 0},
        {"NoRicochet", "", "HitSnd: {noRicochet: true}", false, 1},
        {"Wall", alwaysGlancing, "HitSnd: {noRicochet: true}", false, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.tag + " " + each.bullet + " " + each.prop);
        // Puts the count back to zero, so that `misses` holds for one case alone.
        station().resetPoints(false);
        addProp("BoxCollider: {bounciness: 1}, " + each.prop, "tag: " + each.tag);
        shootAt(aloft, each.bullet);
        // A shot covers its 3 m in 7.5 ms, well inside shootAt's wait, so a bullet that still
        // exists has flown on.
        EXPECT_EQ(findFirst<Bullet>() != nullptr, each.fliesOn);
        EXPECT_TRUE(object("Prop").componentBelow<BulletHolePool>());
        // Gives a ricocheting bullet time to end, both to see that it adds no miss and to keep it
        // from being found in the next case.
        seconds(3);
        EXPECT_EQ(outcomes(), each.misses);
        object("Prop").destroyNow();
    }
}

TEST_F(Ballistics, AShotThatRunsOutOfTimeOrSpeedIsAMiss) {
    // Fired before the prop exists, this shot meets nothing and runs out of time within shootAt's
    // 0.1 s.
    shootAt(aloft, "lifeSpam: 0.05");
    addProp("BoxCollider: {trigger: true}, BulletPass: {velLossCoef: 0.9}");
    shootAt(aloft);
    EXPECT_FALSE(findFirst<Bullet>());
    EXPECT_EQ(outcomes(), 2);
}

TEST_F(Ballistics, TheWobbleScattersShotsOnlyAfterTheStraightStretch) {
    fire(aloft, aloft + worldForward, "casualMode: false");
    const Object& shot = object("Shot");
    // At 400 m/s this is about 16 m of flight, and the later check comes at nearly 300 m. Gravity
    // is off, so a sideways or vertical shift can only be the wobble.
    seconds(0.04);
    EXPECT_LT(glm::length(Vec2(shot.position() - aloft)), 0.0001f);
    seconds(0.7);
    EXPECT_THAT(glm::length(Vec2(shot.position() - aloft)), testing::AllOf(testing::Gt(0.005f), testing::Lt(1.0f)));
}

TEST_F(Ballistics, ThePoolReusesItsOldestHoleAndReplacesThoseThatAreGone) {
    const TemplateRef hole = TemplateRef::load("targets/hole");
    auto& pool = BulletHolePool::holesPool;
    addProp("", "scale: 3");
    // 201 holes fill the pool: the eleven made later leave its count unchanged. The prop's scale
    // of 3 must not enlarge a hole.
    for (int count = 0; count < 201; ++count) BulletHolePool::createHole(aloft, Quat(), object("Prop"), hole);
    const Ref<BulletHolePool> first = pool.front();
    EXPECT_NEAR(first->object().worldScale().x, 1, 0.001);
    first->disableHitHole();

    Object& wall = Object::create("Wall");
    BulletHolePool::createHole({}, Quat(), wall, hole);
    EXPECT_EQ(wall.componentBelow<BulletHolePool>(), first.get());

    // Takes the holes on the prop with it, leaving the one that moved to the wall. Ten new ones
    // make eleven there.
    object("Prop").destroyNow();
    for (int count = 0; count < 10; ++count) BulletHolePool::createHole({}, Quat(), wall, hole);
    EXPECT_EQ(wall.children().size(), 11u);
    EXPECT_EQ(pool.count(), 201);

    take(pistol);
    play("key H");
    EXPECT_TRUE(wall.children().empty());
    EXPECT_EQ(line(), "Bullet Holes Cleared");
}

TEST_F(Ballistics, ASurfaceMakesItsOwnHoleFacingOutwards) {
    addProp("BoxCollider, BulletHole: {isActive: true, impactHole: targets/hole}", "tag: NoRicochet");
    // The bullet brings no hole of its own, so the one found comes from the prop. It faces -z,
    // back along the shot.
    shootAt(aloft, "impactHole: none");
    EXPECT_NEAR(object("Prop/Hole").forward().z, -1, 0.001);
    EXPECT_TRUE(logged("Prop - Hit!"));
}

TEST_F(Ballistics, APropAnswersEveryHitButExplodesOnlyToEnoughEnergy) {
    load("- {name: Lamp, active: false}");
    addProp(R"(BoxCollider, RigidBody: {useGravity: false, mass: 100}, AudioSource,
        HitSnd: {hitSND: impacts/can, showMsg: true, EnableOnHit: true, enableObjs: [/Lamp], doExploForce: true,
                 power: 50000, joulesToActivate: 600})",
            "tag: NoRicochet");
    // At 380 m/s the 8 g bullet carries 0.5 * 0.008 * 380² = 578 J, short of the 600 asked; the
    // default 400 m/s gives 640 J.
    shootAt(aloft, "startVel: 380");
    EXPECT_EQ(line(), "Hit!");
    EXPECT_TRUE(object("Lamp").active());
    EXPECT_EQ(get<AudioSource>("Prop").playCount(), 1);
    EXPECT_LT(get<RigidBody>("Prop").velocity.y, 0.1f);
    shootAt(aloft);
    EXPECT_GT(get<RigidBody>("Prop").velocity.y, 1);
}

TEST_F(Ballistics, AHitOffCentreSpinsAPropTheWayThatItPushes) {
    addProp("BoxCollider, RigidBody: {useGravity: false, mass: 100}, TorqueBullet: {intensityCoef: 1000}",
            "tag: NoRicochet");
    shootAt(aloft);
    EXPECT_LT(glm::length(get<RigidBody>("Prop").angularVelocity), 0.01f);
    // A push along +z at 0.4 m above the centre turns the prop about +x.
    shootAt(aloft + Vec3(0, 0.4f, 0));
    EXPECT_GT(get<RigidBody>("Prop").angularVelocity.x, 1);
}

TEST_F(Ballistics, TheShooterIsNotStruckLookingDownOrRunning) {
    standAt(-3, -6);
    Weapon& weapon = take(submachineGun);
    play("hold W\nhold LeftShift\nhold Mouse0\nrepeat 20\nlook 40 -45\nframes 4\nend");
    // Shows that shots were really fired, without which the silent log would prove nothing. The
    // shot at the chest below shows that the message does appear on a hit.
    EXPECT_LT(weapon.ammo, 20);
    EXPECT_FALSE(logged("Hit Player!! Verify for problems..."));

    play("release W\nrelease Mouse0\nseconds 1");
    const Vec3 chest = player().object().position() + worldUp;
    fire(chest + Vec3(0, 2, 0), chest);
    seconds(0.1);
    EXPECT_TRUE(logged("Hit Player!! Verify for problems..."));
}

TEST_F(Ballistics, TheTestProjectilesFly) {
    addProp("SphereCollider, RigidBody: {useGravity: false}, Missile: {fuel: 5, lifeSpam: 1}");
    load("- {name: Spiral, components: [BulletTest]}");
    play("key J\nseconds 0.5");
    EXPECT_NEAR(glm::length(get<RigidBody>("Prop").velocity), 15, 1);
    EXPECT_NEAR(object("Spiral").position().z, 180, 10);
    // Now 1.1 s after the start, past the missile's lifeSpam of 1.
    seconds(0.6);
    EXPECT_FALSE(findObject("/Prop"));
}
