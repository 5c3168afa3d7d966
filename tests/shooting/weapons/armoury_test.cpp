// The shipped weapons, in a player's hands.

#include "engine/physics/physics_test.h"
#include "engine/render/camera.h"
#include "engine/render/video.h"
#include "engine/ui/canvas.h"
#include "shooting/weapons/firearm/weapon.h"
#include "shooting/weapons/player/player_fps.h"

using namespace engine;

namespace {

// Hits pile up in `hits` through a whole test, since nothing here empties it, so a test that reads
// it sees every contact since SetUp.
class ArmouryTest : public PhysicsTest {
protected:
    struct Hit {
        Vec2 offset;  ///< Metres from the line of sight.
        double time;
    };

    void SetUp() override {
        launch("--scene " + (testsFolder() / "scenes/armoury.yaml").string());
        play("until Control_0.gameMode == 1\ncall Control_0.instance.lockCursor false\nseconds 1");
        // Each contact is turned into the eye's own axes at the moment it happens and its depth is
        // dropped. A later move of the view leaves a stored offset as it was, and a hit below the
        // line of sight has a negative y.
        watch("Board").atContact = [this](const Contact& contact) {
            hits.push_back({Vec2(mainCamera()->object().pointToLocal(contact.point)), gameTime()});
        };
    }

    Weapon& take(const std::string& name) {
        Player_FPS::selectedPlayer->changeWeapon(TemplateRef::load("weapons/" + name), true);
        seconds(1);
        return *Weapon::currentWeapon;
    }

    // The board goes along the world's forward axis, not the eye's, so the player must still be
    // looking that way.
    void aimAtBoard(float distance) {
        object("Board").setPosition(mainCamera()->object().position() + worldForward * distance);
        play("key Mouse1\nseconds 1");
    }

    // Needs at least one hit: with none it divides zero by zero and gives NaN, so the caller
    // asserts the count first.
    Vec2 middleOfHits() const {
        Vec2 sum{};
        for (const Hit& hit : hits) sum += hit.offset;
        return sum / static_cast<float>(hits.size());
    }

    /// What the held weapon's camera draws, on magenta, with nothing else and no interface over it.
    static Picture heldWeaponAlone() {
        // Nothing here puts these settings back, so after the first call the main camera goes on
        // drawing no layers and the canvases stay off.
        Camera& world = *mainCamera();
        world.layers = LayerMask::none();
        world.clear = Camera::Clear::Color;
        world.background = Color{1, 0, 1, 1};
        for (Canvas* canvas : findAll<Canvas>(Search::Active)) canvas->setEnabled(false);
        return captureScreen();
    }

    /// The pixels within `radius` of the middle, in shares of the height, that `counted` picks.
    template <class Counted>
    static int pixelsOfTheHeldWeapon(float radius, Counted counted) {
        const Picture picture = heldWeaponAlone();
        const Vec2 middle = Vec2(picture.size) / 2.0f;
        int count = 0;
        for (int y = 0; y < picture.size.y; ++y) {
            for (int x = 0; x < picture.size.x; ++x) {
                // As a share of the height, a radius of 0.4 reaches 400 pixels from the middle of
                // a picture 1000 high. A radius of 2 takes in the corners too, unless the picture
                // is nearly four times as wide as it is high.
                const bool within = glm::distance(Vec2(x, y), middle) < radius * static_cast<float>(picture.size.y);
                if (within && counted(picture.at(x, y))) ++count;
            }
        }
        return count;
    }

    /// Magenta, the black of a scope's tube and wires and the red of its dot have no green, nor have their blends.
    static bool notTheScopesOwn(Pixel pixel) { return pixel.g >= 60; }
    // Compares exactly, so a pixel in which the weapon is only faintly blended with the magenta
    // still counts.
    static bool notTheBackground(Pixel pixel) { return pixel != Pixel{255, 0, 255, 255}; }

    std::vector<Hit> hits;
};

struct Firearm {
    const char* name;
    float zero;   ///< Metres.
    float group;  ///< Metres from the point of aim within which every shot from a rest lands at that distance.
    float roundsPerMinute;
};

const Firearm firearms[] = {
    {"revolver_snub", 15, 0.02f, 170}, {"revolver_target", 15, 0.02f, 170}, {"pistol_rimfire", 15, 0.02f, 400},
    {"pistol_pocket", 15, 0.02f, 360}, {"pistol_9mm", 30, 0.03f, 400},      {"pistol_45", 30, 0.03f, 330},
    {"pistol_50", 50, 0.03f, 150},     {"smg_rapid", 30, 0.15f, 1100},      {"smg_burst", 50, 0.04f, 800},
    {"rifle_556", 75, 0.02f, 800},     {"rifle_762", 75, 0.03f, 600},       {"rifle_precision", 100, 0.01f, 50}};

class FirearmTest : public ArmouryTest, public testing::WithParamInterface<Firearm> {};

TEST_P(FirearmTest, HitsTheCentreAtItsZeroAndKeepsItsRate) {
    const Firearm& expected = GetParam();
    Weapon& weapon = take(expected.name);
    EXPECT_EQ(weapon.sightInitial, expected.zero);
    weapon.amplitude = 0;
    aimAtBoard(expected.zero);

    constexpr int shots = 5;
    // The slowest weapon in the table makes 50 rounds a minute, one in 1.2 s, so two seconds after
    // each pull leave it ready again.
    for (int shot = 0; shot < shots; ++shot) play("key Mouse0\nseconds 2");
    ASSERT_EQ(hits.size(), shots);
    for (const Hit& hit : hits) EXPECT_LT(glm::length(hit.offset), expected.group);
    // Shots can all lie inside the group and still lean to one side. Holding their mean to half
    // the group, 0.015 m for one of 0.03 m, catches that.
    EXPECT_LT(glm::length(middleOfHits()), expected.group / 2);

    play("key R\nuntil Weapon.currentWeapon.isReloading == false 4");
    // Read after the reload instead of taken from `magazine`, because it may be higher.
    const int loaded = weapon.ammo;
    ASSERT_GE(loaded, weapon.magazine);

    // As fast as it will go. A shot may wait for the next frame, or for the finger's next pull.
    const char* pull = weapon.autoShot ? "hold Mouse0\nframes 1" : "key Mouse0";
    // For 1100 rounds a minute the interval is 0.0545 s, and one frame of slack lets the average
    // reach 0.0713 s. A weapon that needs a fresh pull gets two frames.
    const double slack = (weapon.autoShot ? 1 : 2) / 60.0 + 1e-4, interval = 60 / expected.roundsPerMinute;
    play(pull);
    // Taken after the pull has returned, as the end time is, so the time that a pull itself takes
    // cancels out.
    const double first = gameTime();
    while (weapon.ammo > 0 && gameTime() < first + 20) play(pull);
    // The rounds loaded have one interval fewer between them than there are rounds.
    EXPECT_THAT((gameTime() - first) / (loaded - 1),
                testing::AllOf(testing::Ge(interval - 1e-4), testing::Le(interval + slack)));
}

// GoogleTest takes the weapon's name as part of the test's name, so names must be unique and keep
// to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Armoury, FirearmTest, testing::ValuesIn(firearms),
                         [](const auto& row) { return row.param.name; });

TEST_F(ArmouryTest, PrecisionRifleFliesLikeARealOneTo300Metres) {
    Weapon& rifle = take("rifle_precision");
    rifle.amplitude = 0;
    aimAtBoard(300);
    const double fired = gameTime();
    play("key Mouse0\nseconds 1");

    // The usual figures for an 11.3 g match bullet at 790 m/s, zeroed at 100 m.
    constexpr double drop = 0.49, flightTime = 0.43, margin = 0.15;
    ASSERT_EQ(hits.size(), 1);
    // The drop is below the line of sight, hence the minus. With the margin it may be 0.417 to
    // 0.563 m, and the flight 0.366 to 0.494 s.
    EXPECT_NEAR(-hits[0].offset.y, drop, drop * margin);
    EXPECT_NEAR(hits[0].time - fired, flightTime, flightTime * margin);
}

TEST_F(ArmouryTest, NothingOfThePrecisionRifleShowsInItsScopeAtRestOrFiring) {
    take("rifle_precision").amplitude = 0;
    aimAtBoard(100);
    constexpr float field = 0.4f;
    EXPECT_EQ(pixelsOfTheHeldWeapon(field, notTheScopesOwn), 0);
    play("key Mouse0");
    // The picture is taken before the frame advances, so the first one shows the state right after
    // the key press.
    for (int frame = 1; frame <= 12; ++frame) {
        EXPECT_EQ(pixelsOfTheHeldWeapon(field, notTheScopesOwn), 0) << "frame " << frame << " after the shot";
        frames();
    }
}

TEST_F(ArmouryTest, ALoweredWeaponLeavesTheViewAndComesBackRaised) {
    constexpr float wholeScreen = 2;
    for (const Firearm& firearm : firearms) {
        take(firearm.name);
        // Seeing the weapon first gives the zero below its meaning: an empty picture would
        // otherwise pass for a lowered weapon.
        EXPECT_GT(pixelsOfTheHeldWeapon(wholeScreen, notTheBackground), 0) << firearm.name;
        play("key G\nseconds 1");
        EXPECT_EQ(pixelsOfTheHeldWeapon(wholeScreen, notTheBackground), 0) << firearm.name;
        play("key G\nseconds 1");
        EXPECT_GT(pixelsOfTheHeldWeapon(wholeScreen, notTheBackground), 0) << firearm.name;
    }
}

TEST_F(ArmouryTest, SlideStaysOpenFromTheLastShotUntilAfterTheReload) {
    Weapon& pistol = take("pistol_45");
    const Object& slide = *pistol.object().find("Model/Action");
    // The test relies on seven shots emptying the pistol, as the slide is expected to stay back
    // after the last.
    play("repeat 7\nkey Mouse0\nseconds 0.5\nend");
    EXPECT_LT(slide.localPosition().z, -0.03f);

    play("key R\nseconds 0.4");
    EXPECT_LT(pistol.object().find("Model/Magazine")->localPosition().y, -0.1f);
    // The checks fall 0.4, 1.4 and 2.4 s into the reload: magazine out, slide still back, slide
    // home.
    seconds(1);
    EXPECT_LT(slide.localPosition().z, -0.03f);
    seconds(1);
    EXPECT_FLOAT_EQ(slide.localPosition().z, 0);
}

TEST_F(ArmouryTest, LampBurnsOnlyWhileRaisedAndFuelled) {
    Weapon::weaponsAmmoSave.ammoTotal[6] = 3;
    Player_FPS::selectedPlayer->changeWeapon(6, true);
    seconds(1);
    const Object& flame = *Weapon::currentWeapon->object().find("Model/Flame");
    EXPECT_TRUE(flame.active());

    // Twenty seconds is longer than the remaining fuel lasts when raised, which is under 13 s
    // below, so finding 2 left shows that a lowered lamp does not burn it.
    play("key G\nseconds 20");
    EXPECT_FALSE(flame.active());
    EXPECT_EQ(Weapon::currentWeapon->ammo, 2);

    play("key G\nseconds 1");
    EXPECT_TRUE(flame.active());
    seconds(12);
    EXPECT_FALSE(flame.active());

    EXPECT_TRUE(take("candle").object().find("Model/Flame")->active());
}

}  // namespace
