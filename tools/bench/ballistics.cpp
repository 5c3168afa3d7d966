/*
 * Measures how exactly physics carries fast bullets to a target of rings. fire works out where
 * each bullet should land and launches it, and the bullet's Spotter writes the real hit into the
 * same Shot. measureBallistics fires in volleys, lets each one land and then compares the two. The
 * Shots must stay where they are in memory while bullets fly, since each Spotter holds a plain
 * pointer to its own.
 */
#include "bench.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe/type.h"
#include "engine/scene/world.h"

namespace bench {
namespace {

using namespace engine;

constexpr int shotCount = 10000;
// Has to divide shotCount evenly, or the last volley would index past the end of the shots.
constexpr int shotsInAVolley = 500;
constexpr int framesForAVolley = 90;
constexpr int ringCount = 10;
constexpr float ringWidth = 0.025f;
constexpr float ringLift = 0.0001f;  ///< Each ring's disc stands this far in front of the next larger one.
constexpr float bulletMass = 0.008f;

struct Shot {
    glm::dvec2 expected;  ///< Where the exact parabola meets the target, which stands at the origin and faces -z.
    Vec2 hit;
    int ring = -1;
    int contacts = 0;
};

class Spotter : public Component, public ContactListener {
public:
    Shot* shot = nullptr;

    // The bullet goes at its first contact, so one that behaves leaves a count of exactly 1.
    void onContact(const Contact& contact) override {
        shot->hit = Vec2(contact.point);
        // The rings are listed from the smallest up, so the index among siblings is the ring's
        // number.
        shot->ring = contact.object.siblingIndex();
        ++shot->contacts;
        object().destroy();
    }
};

std::string targetScene() {
    std::string scene = "objects:\n  - name: Target\n    children:\n";
    for (int ring = 0; ring < ringCount; ++ring) {
        scene += fmt::format(
            "      - {{name: Ring {}, position: [0, 0, {}], components: [MeshCollider: "
            "{{parts: [{{disc: {}, axis: z, segments: 96}}]}}]}}\n",
            ring, ringLift * static_cast<float>(ring), ringWidth * static_cast<float>(ring + 1));
    }
    return scene;
}

void fire(Shot& shot) {
    Vec3 muzzle{randomFloat(-1, 1), randomFloat(-1, 1), -randomFloat(10, 300)};
    // The mark is at most 0.025 * 9.9 = 0.2475 from the middle, just inside the largest disc of
    // 0.25.
    Vec3 mark = angleAxis(randomFloat(0, 360), worldForward) * worldUp * randomFloat(0, ringWidth * (ringCount - 0.1f));
    float flightTime = glm::distance(muzzle, mark) / randomFloat(250, 950);
    // Aims above the mark by what gravity takes away in flight: after flightTime the drop and this
    // extra term cancel out.
    Vec3 velocity = (mark - muzzle) / flightTime - gravity * (flightTime / 2);

    // Worked out again in doubles from the rounded velocity, so that rounding in the aim is not
    // counted as an error of physics. The formula takes gravity to have no part along z.
    double time = -static_cast<double>(muzzle.z) / velocity.z;
    shot.expected = glm::dvec3(muzzle) + glm::dvec3(velocity) * time + glm::dvec3(gravity) * (time * time / 2);

    Object& bullet = Object::create("Bullet");
    bullet.setPosition(muzzle);
    RigidBody& body = bullet.add<RigidBody>();
    body.projectile = true;
    body.mass = bulletMass;
    body.velocity = velocity;
    bullet.add<SphereCollider>();
    bullet.add<Spotter>().shot = &shot;
}

}  // namespace

void measureBallistics() {
    std::vector<Shot> shots(shotCount);
    Driver driver(emptyWorld());
    world().addObjects(targetScene(), "the benchmark's target");
    for (int first = 0; first < shotCount; first += shotsInAVolley) {
        for (int i = first; i < first + shotsInAVolley; ++i) fire(shots[i]);
        driver.frames(framesForAVolley);
    }

    int lost = 0, wrongRing = 0;
    std::vector<double> errors;
    for (const Shot& shot : shots) {
        // Both a miss and a second contact count as lost, and neither enters the other two
        // figures' sums.
        if (shot.contacts != 1) {
            ++lost;
            continue;
        }
        // A hit expected 0.06 from the middle gives 2.4, so ring 2, whose disc reaches to 0.075.
        wrongRing += shot.ring != static_cast<int>(glm::length(shot.expected) / ringWidth);
        errors.push_back(glm::distance(glm::dvec2(shot.hit), shot.expected) * 1000);
    }
    report("shots_lost", lost);
    report("wrong_ring_percent", 100.0 * wrongRing / shotCount);
    report("hit_error_mm", percentile(errors, 0.99));
}

}  // namespace bench
