// Each course's weapons aimed as a player aims them: raised, looking through the sights, the glowing front sight on
// the bull and the sights left at their zero.
#include "engine/physics/physics_test.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "shooting/courses/indoor_test.h"
#include "support/driver/view_turning.h"

using namespace engine;

namespace {

struct CourseWeapons {
    int course;
    float ring;  ///< Metres from the bull within which a hit scores what the course asks.
    std::vector<const char*> weapons;
};

void PrintTo(const CourseWeapons& row, std::ostream* out) {
    *out << "course " << row.course;
}

constexpr float black = 0.21f, paper = 0.3f;

// The weapons on each course's table, but for the submachine gun that the rifle course warns will hit nothing at
// 75 m. A pass mark of 80 % or less is met inside the black; the first timed course counts the whole paper.
const CourseWeapons courses[] = {
    {1, black, {"Snub Revolver", "Target Revolver"}},
    {2, black, {"Rimfire Pistol", "Pocket Pistol"}},
    {3, black, {"Service Pistol", "Officer Pistol"}},
    {4, black, {"Service Pistol", "Officer Pistol", "Rimfire Pistol"}},
    {5, black, {"Desert Eagle", "Service Pistol", "Officer Pistol"}},
    {6, black, {"AK-47", "M-4"}},
    {7, paper, {"MAC-10", "Patrol SMG"}},
    {8, black, {"MAC-10", "Patrol SMG"}},
    {9, black, {"M-4", "Patrol SMG", "MAC-10"}},
    {10, black, {"AK-47", "M-4", "Patrol SMG"}},
    {11, black, {"Precision Rifle", "M-4", "AK-47"}},
};

/// Where the eye puts the bull: the middle of the foremost glowing mark of the held weapon, which is the front sight's
/// dot, or the middle of a scope's reticle.
Vec3 frontSight(Weapon& weapon) {
    constexpr float depth = 0.001f;  // Metres along the bore that one mark takes.
    Object& held = weapon.object();
    std::vector<MeshDraw> draws;
    for (const MeshRenderer* renderer : held.find("Model")->componentsBelow<MeshRenderer>())
        renderer->addDraws(draws, nullptr);
    std::vector<Vec3> glowing;
    for (const MeshDraw& draw : draws) {
        if (draw.batch->material.name() != "weapons/glow") continue;
        for (const Vertex& corner : draw.batch->mesh.vertices)
            glowing.push_back(held.pointToLocal(Vec3(draw.toWorld * Vec4(corner.position, 1))));
    }
    if (glowing.empty()) throw Error("{} has no glowing sight", held.name);
    float foremost = glowing.front().z;
    for (const Vec3& point : glowing) foremost = std::max(foremost, point.z);
    Bounds mark;
    for (const Vec3& point : glowing) {
        if (point.z > foremost - depth) mark.include(point);
    }
    return held.pointToWorld(mark.centre());
}

class CourseSights : public IndoorTest, public testing::WithParamInterface<CourseWeapons> {
protected:
    static Ray sightLine() {
        const Object& eye = mainCamera()->object();
        return {eye.position(), eye.forward()};
    }

    /// Degrees from the middle of the view to the front sight.
    static float frontSightOffCentre() {
        return glm::length(turnBetween(sightLine().direction, frontSight(*Weapon::currentWeapon) - sightLine().origin));
    }

    /// Metres from the bull, in its plane, of each hit.
    std::vector<Vec2> steadyShotsAt(const Vec3& bull, int count) {
        std::vector<Vec2> hits;
        for (const char* ring :
             {"Station/Target", "Station/Target/Black", "Station/Target/Yellow", "Station/Target/Red"}) {
            PhysicsWitness& witness = inLane(ring).add<PhysicsWitness>();
            witness.diary = &diary;
            witness.atContact = [&](const Contact& contact) { hits.push_back(Vec2(contact.point - bull)); };
        }
        Weapon& weapon = *Weapon::currentWeapon;
        for (int shot = 0; shot < count; ++shot) {
            // The kick has died away and the action is ready for the next shot.
            driver().until([&] { return glm::length(weapon.recoilAngVel) < 0.01f; }, 5);
            seconds(60 / weapon.rpmFire);
            if (!turnView(
                    driver(), [] { return sightLine(); }, [&] { return bull; }, 0.002f))
                throw Error("the view does not settle on the bull");
            frames(5);
            const std::size_t before = hits.size();
            play("key Mouse0");
            driver().until([&] { return hits.size() > before; }, 1);
            hits.resize(before + 1, Vec2(infinity));
        }
        return hits;
    }

    std::vector<std::string> diary;
};

TEST_P(CourseSights, TheFrontSightLiesInTheMiddleOfTheViewAndSteadyShotsThereLandInTheRingsTheCourseAsks) {
    const CourseWeapons& row = GetParam();
    for (const char* name : row.weapons) {
        SCOPED_TRACE(name);
        arrive();
        choose(row.course);
        take(name);
        raiseSights();
        Weapon::currentWeapon->amplitude = 0;
        seconds(0.5);
        ASSERT_EQ(Weapon::currentWeapon->aimAngle, 0);

        const Vec3 bull = inLane("Station/Target/Red").require<Collider>().bounds().centre();
        const float distance = glm::distance(bull, sightLine().origin);
        // How far the hits would move at the target for a player who puts the front sight on the bull.
        EXPECT_LT(glm::radians(frontSightOffCentre()) * distance, 0.02f);
        for (const Vec2& hit : steadyShotsAt(bull, 3)) EXPECT_LT(glm::length(hit), row.ring) << distance << " m";
    }
}

INSTANTIATE_TEST_SUITE_P(Indoor, CourseSights, testing::ValuesIn(courses),
                         [](const auto& course) { return fmt::format("Course{}", course.param.course); });

}  // namespace
