// The shipped range from the player's side: raw input and real projectiles.
#include "adventure/interface/screens/scene_control.h"
#include "adventure/objects/clicking/hover_light.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/video.h"
#include "engine/render/world_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "shell/feedback/fade_tela.h"
#include "shell/game/gui_control.h"
#include "shooting/courses/indoor_test.h"
#include "shooting/weapons/targets/target_plate.h"
#include "support/reading.h"

using namespace engine;

namespace {

// How passSeries fires: aimed single shots, one held trigger, or plate after plate.
enum class Shooting { Careful, FullAuto, Plates };

// One course of a chain. It is passed twice, once with each weapon, and endLine is part of what
// the instructor says after the second series. A leg that names no shooting is shot carefully.
struct Leg {
    int number;
    const char* firstWeapon;
    const char* secondWeapon;
    const char* endLine;
    Shooting shooting = Shooting::Careful;
};

class IndoorRange : public IndoorTest {
protected:
    // The trigger stays down while the aim is corrected against the weapon's movement. The
    // callback tells keepAimOn when to stop, here once the station has closed, and only then is
    // the button released.
    void emptyMagazine() {
        Object& red = inLane("Station/Target/Red");
        raiseSights();
        aimAt(driver(), red);
        play("hold Mouse0");
        keepAimOn(driver(), red, [](float) { return !station().active; });
        play("release Mouse0");
    }

    // Plates come and go, so every round looks for one that is ready afresh. The loop runs until
    // the station closes, reloading whenever the magazine is empty.
    void fellPlates() {
        raiseSights();
        while (station().active) {
            const auto plates = station().object().componentsBelow<TargetPlate>();
            const auto up = std::find_if(plates.begin(), plates.end(), [](auto* plate) { return plate->isReady; });
            if (Weapon::currentWeapon->ammo == 0) {
                play("key R");
                // raiseSights also waits for the reload to finish, so the next round does not aim
                // with an empty weapon.
                raiseSights();
            } else if (up != plates.end()) {
                // Following the plate ends once the aim is within 5 cm of it.
                keepAimOn(driver(), (*up)->object(), [](float metresOff) { return metresOff < 0.05f; });
                // The plate may have stopped being ready while the aim was travelling, and a shot
                // at it then would be wasted.
                if ((*up)->isReady) play("key Mouse0");
            }
            // Leaves up to 0.4 seconds between rounds, cut short when the series ends. With no
            // plate ready this is also what lets time pass.
            driver().until([] { return !station().active; }, 0.4);
        }
    }

    // A fatal assertion leaves only this function, which is why the caller wraps it in
    // ASSERT_NO_FATAL_FAILURE.
    void passSeries(const std::string& weapon, Shooting shooting) {
        take(weapon);
        if (shooting == Shooting::Careful) shootWell();
        if (shooting == Shooting::FullAuto) emptyMagazine();
        if (shooting == Shooting::Plates) fellPlates();
        waitFor("end of the series", [] { return !station().active; });
        ASSERT_GE(station().points, course().porcentagemAprovado) << weapon;
    }

    /// Each leg has to hand over to the next by itself.
    void passInTurn(const std::vector<Leg>& legs) {
        for (const Leg& leg : legs) {
            // Nothing here chooses the next course: the previous leg must already have brought the
            // player to its booth.
            ASSERT_EQ(screen(), fmt::format("Course {}", leg.number));
            ASSERT_NO_FATAL_FAILURE(passSeries(leg.firstWeapon, leg.shooting));
            waitForTurn();
            ASSERT_NO_FATAL_FAILURE(passSeries(leg.secondWeapon, leg.shooting));
            waitForLine(leg.endLine, 20);
            waitForTurn();
            // After its closing line a leg goes through one more change from Busy to Play, and a
            // second one when another course follows. Waiting for the second after the last leg
            // would run into the time limit. Comparing addresses works because leg refers to the
            // element inside the vector.
            if (&leg != &legs.back()) waitForTurn();
        }
        EXPECT_FALSE(Player_FPS::selectedPlayer->lockPlayer);
        EXPECT_TRUE(Sav_Control::instance->allowSaveGame);
        // Gives whatever follows the last course time to finish before the calling test looks at
        // the screen or the weapon.
        seconds(3);
    }
};

TEST_F(IndoorRange, TheBasicCoursesArePassedInAChain) {
    // Only the first course is chosen by hand, and the other five have to follow from it.
    choose(1);
    passInTurn({
        {1, "Snub Revolver", "Target Revolver", "End of Course 01"},
        {2, "Rimfire Pistol", "Pocket Pistol", "End of Course 02"},
        {3, "Service Pistol", "Officer Pistol", "End of Course 03"},
        {4, "Officer Pistol", "Service Pistol", "End of Course 04"},
        {5, "Desert Eagle", "Service Pistol", "End of Course 05"},
        {6, "AK-47", "M-4", "Check out the"},
    });
    // The count belongs to the last series alone, fired with the five cartridges that the rifle
    // course loads.
    EXPECT_EQ(station().shotsFired, 5);
    EXPECT_FALSE(Weapon::currentWeapon->isActive);
}

TEST_F(IndoorRange, TheTimedCoursesArePassedInAChainInPortuguese) {
    speakPortuguese();
    choose(7);
    passInTurn({
        {7, "MAC-10", "Patrol SMG", "Fim do primeiro Curso de Tiro Automático", Shooting::FullAuto},
        {8, "Patrol SMG", "MAC-10", "Fim do segundo Curso de Tiro Automático", Shooting::FullAuto},
        {9, "M-4", "Patrol SMG", "Fim do Curso de Tiro Automático!", Shooting::FullAuto},
        {10, "Patrol SMG", "AK-47", "Fim do Curso de Tiro de Precisão"},
        {11, "M-4", "AK-47", "Fim do Curso de Tiro de Precisão"},
        {12, "Service Pistol", "M-4", "Fim do Curso de Tiro Dinâmico", Shooting::Plates},
    });
    // The last course of the chain has no successor, so the player ends up back in the lobby.
    EXPECT_EQ(screen(), "Lobby");
}

TEST_F(IndoorRange, BadShootingIsRetriedAfterAReloadAndTheSameWeaponDoesNotCountTwice) {
    choose(1);
    take("Snub Revolver");
    // The shots go at a lamp, so the magazine is emptied without a score worth passing.
    shootBadly();
    waitForLine("Score too low... reload");
    // After a failed series a reload is enough to try again: the weapon is neither put down nor
    // changed.
    play("key R");
    waitForLine("Now take your time", 10);
    shootWell();
    waitForLine("Final Score = 100%", 2);
    waitForLine("Excellent!", 5);

    waitForLine("take the other Revolver");
    // The first revolver is reloaded and shot well a second time, although the course has asked
    // for the other one.
    play("key R\nseconds 3");
    shootWell();
    // The request for the other revolver may still be on the console. Waiting for silence first
    // makes sure that the next wait finds it said again, not left over.
    waitFor("quiet", [] { return line().empty(); });
    waitForLine("take the other Revolver", 11);
    EXPECT_TRUE(course().courseRunning);
}

TEST_F(IndoorRange, TheButtonAbortsAndStartsAgainAndTheLobbyCanBeWalkedTo) {
    // One button does both jobs: it aborts a running course and starts one that is not running.
    // The half second keeps a press apart from what came before it.
    const std::string pressButton = "seconds 0.5\nclick \"Course 2/Start · Iniciar\"";
    choose(2);
    play(pressButton);
    waitForLine("Course Aborted", 10);
    play(pressButton);
    waitForLine("Welcome to basic shooting course number 2!", 10);
    waitForTurn();
    play(pressButton);
    waitForLine("Course Aborted", 10);

    // Aiming at the target first fixes which way the player faces, so that S backs away from it
    // and D steps sideways. The path leads back out of the booth, across, and back again until the
    // lobby is the current screen. Each stretch has its own time limit, so a blocked path fails
    // there.
    play(R"(
        aim "Course 2/Station/Target"
        hold S
        until Building/Player:position.z < -4 5
        release S
        hold D
        until Building/Player:position.x > -2.6 5
        release D
        hold S
        until Nav_Control.currentLevel == Screens/Lobby 5
        release S
        seconds 1
    )");
    // Choosing from the board needs the player to be really in the lobby, and shows that an
    // aborted course can be started from there again.
    choose(2);
    EXPECT_TRUE(course().courseRunning);
}

TEST_F(IndoorRange, AStartThatComesWhileTheCourseSavesAbortsItAndTheGameGoesOn) {
    play("click \"Choose 2\"");
    // The save is recognised by its mode: the booth is already the current screen, but the game
    // stands at Idle.
    waitFor(
        "autosave", [] { return screen() == "Course 2" && Control_0::gameMode == Mode::Idle; }, 10);
    course().triggerScript();
    waitForLine("Course Aborted", 10);
    // The abort must not leave the game stuck in the mode that the save had set.
    waitFor(
        "game", [] { return Control_0::gameMode == Mode::Play; }, 10);

    play("seconds 3\nclick \"Course 2/Start · Iniciar\"");
    waitForLine("Welcome to basic shooting course number 2!", 10);
}

TEST_F(IndoorRange, ABoothChosenAgainJustAsItComesIntoViewStillRunsItsCourse) {
    play("click \"Choose 1\"");
    const Fade_Tela& view = *Gui_Control::instance->fade_view;
    // Catches the moment when the fade has ended and is fully transparent, just as the booth can
    // be seen.
    waitFor(
        "booth in view", [&] { return screen() == "Course 1" && !view.running && view.cv->alpha == 0; }, 10);
    // A second click on the board, made just before the player left the lobby, is carried out only now.
    Nav_Control::instance->navigateToTarget(object("Course 1"), object("Course 1/Position"));
    seconds(3);
    // If the course did not start, the failure prints what the console was saying.
    EXPECT_TRUE(course().courseRunning) << line();
    EXPECT_TRUE(Sav_Control::instance->existLoadFile());
}

TEST_F(IndoorRange, NoWalkOrJumpTakesThePlayerPastTheFiringLine) {
    play("click \"Choose Free Shooting\"\nseconds 3");
    // In a booth, between two booths' partitions, and in the gaps beside the outer booths.
    for (float x : {-6.f, 1.2f, -7.8f, 7.8f}) {
        // Each try starts 1.5 m before the line, which lies at z = 0, and walks and jumps forward
        // for four seconds. A gap in the barrier would let z reach zero or more.
        play(fmt::format("set Building/Player:position [{},0.02,-1.5]\nseconds 0.3\nhold W\nhold Space\nseconds 4", x));
        play("release W\nrelease Space\nseconds 0.5");
        EXPECT_LT(Player_FPS::selectedPlayer->object().position().z, 0) << "from x " << x;
    }
}

TEST_F(IndoorRange, TheBoardsRowUnderTheCrosshairLightsOnlyWhileAClickWouldCount) {
    // Returns the names of all lit rows, not just whether one is lit. Comparing with a list of one
    // name therefore also shows that the row aimed at before has gone dark.
    const auto litRows = [&] {
        std::vector<std::string> lit;
        for (const HoverLight* row : object("Board").componentsBelow<HoverLight>()) {
            if (row->lit) lit.push_back(row->object().name);
        }
        return lit;
    };
    play("aim \"Choose 3\"\nseconds 0.3");
    EXPECT_EQ(litRows(), std::vector<std::string>{"Choose 3"});
    play("aim \"Choose Free Shooting\"\nseconds 0.3");
    EXPECT_EQ(litRows(), std::vector<std::string>{"Choose Free Shooting"});
    play("key Escape\nframes 2");
    EXPECT_TRUE(litRows().empty()) << "lit under the pause menu";
}

TEST_F(IndoorRange, AThumbOnTheFireButtonAtTheVerdictDoesNotFireOnAfterwards) {
    arrive("--platform touch");
    choose(7);
    take("MAC-10");
    // The finger stays on the button while the game leaves play, and is lifted before play
    // returns. The release thus comes when the weapon is not being controlled, and it must still
    // count.
    play(R"(
        touch 1 down 1200 80
        until Control_0.gameMode == 2 5
        frames 5
        touch 1 up 1200 80
        until Control_0.gameMode == 1 10
        expect InputAndroid.Fire == false
    )");
}

TEST_F(IndoorRange, ContinueResumesFromTheLastAutosave) {
    choose(1);
    // A chain of one leg stops as soon as course 1 is over. The test never saves by itself, so
    // Continue has only the game's own save to load.
    passInTurn({{1, "Snub Revolver", "Target Revolver", "End of Course 01"}});

    // Launched without a scene, the game begins at its language choice and main menu. The script
    // waits for the fade to end before it clicks.
    launch("");
    play(R"(
        until Gui_Control.instance.waitLanguageSelect == true
        until Gui_Control.instance.fade_screen.running == false
        frames 2
        click "Language Choice/Panel/English"
        include parts/wait_for_menu.play
        click "Main Menu/Column/Continue"
    )");
    waitForTurn();
    // Tells a course resumed from a save apart from one that was started afresh.
    EXPECT_TRUE(course().wasLoading);
    passInTurn({{2, "Rimfire Pistol", "Pocket Pistol", "End of Course 02"}});
}

TEST_F(IndoorRange, AButtonAnswersFromWhereAPlayerStandsAndSaysWhenItIsTooFar) {
    play("click \"Choose Free Shooting\"\nseconds 3");
    const Vec3 button = object("Lane 3/Patch Button").position();
    // Puts the player straight in front of the button, the given distance back along z, and clicks
    // after a short wait. The two calls show that 4.5 m is within reach and 6 m is not.
    const auto pressFrom = [&](float metresBack) {
        play(fmt::format("set Building/Player:position [{},0.02,{}]\nseconds 0.3\nclick \"Lane 3/Patch Button\"",
                         button.x, button.z - metresBack));
    };
    pressFrom(4.5f);
    waitForLine("Bullet Holes Cleared", 1);
    play("seconds 4");
    pressFrom(6);
    waitForLine("It's too far...", 1);
}

TEST_F(IndoorRange, ALobbyDoorOpensOnlyWithinADoorsReachByClickKeyOrUseButton) {
    struct Case {
        const char* door;
        const char* platform;
        const char* open;  ///< As a player on that platform would, with the door in the sights.
    };
    const Case cases[] = {
        {"Shop Door", "desktop", "click \"Shop Door\""},     {"Puzzle Door", "desktop", "key Q"},
        {"Workshop Door", "touch", "click \"Use Button\""},  {"Outdoor Door", "touch", "click \"Outdoor Door\""},
        {"Indoor Sign", "desktop", "click \"Indoor Sign\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.door);
        // A new launch for every door, because an opened door takes the player out of the lobby
        // and the platform changes too.
        arrive(fmt::format("--platform {}", c.platform));
        const Vec3 door = object(c.door).position();
        // A direction of length one along the floor, from the door towards a point inside the
        // lobby. With a door at x = 4, z = -10.5 it is (-1, 0, 0), so standAt(3) puts the player
        // at x = 1. Heights are left out so that they do not shorten the step.
        const Vec3 inward = glm::normalize(Vec3(0, 0, -10.5f) - Vec3(door.x, 0, door.z));
        const auto standAt = [&](float metres) {
            const Vec3 spot = Vec3(door.x, 0.02f, door.z) + inward * metres;
            play(fmt::format("set Building/Player:position [{},{},{}]\nseconds 0.3\naim \"{}\"", spot.x, spot.y, spot.z,
                             c.door));
        };
        // Some doors load another scene and others move the player within this one, so either
        // counts as opening.
        const auto opening = [] { return Scene_Control::isLoading || Nav_Control::isNavigating; };

        // The refusal is tried with a click for every door. The door's own way of opening is used
        // only from close by.
        standAt(6);
        play(fmt::format("click \"{}\"", c.door));
        waitForLine("It's too far...", 1);
        play("seconds 1");
        EXPECT_FALSE(opening());

        standAt(3);
        play(c.open);
        EXPECT_TRUE(driver().until(opening, 1));
    }
}

TEST_F(IndoorRange, FreeShootingScoresAndItsWeaponStaysOutOfTheCourses) {
    // The player walks up to the counter, takes the pistol and hits the red centre once, which has
    // to score exactly 100. The weapon is put down before the patch button is clicked.
    play(R"(
        click "Choose Free Shooting"
        seconds 3
        hold W
        seconds 2
        release W
        click "Lane 3/Service Pistol pick-up/Item"
        seconds 1
        aim "Lane 3/Station/Target/Red"
        key Mouse0
        seconds 0.5
        expect "Lane 3/Station:TargetCount.points" == 100
        key G
        click "Lane 3/Patch Button"
    )");
    waitForLine("Bullet Holes Cleared", 1);

    play("set Building/Player:position [0,0.02,-11]");
    choose(1);
    // No weapon at all may be left, which is stricter than one that is merely lowered.
    EXPECT_FALSE(Weapon::currentWeapon);
}

/// The share of pixels whose colours lie more than 8 % of full brightness apart.
double shareThatDiffers(const Picture& a, const Picture& b) {
    // Both pictures must have the same size, since b is read at the indices of a. An empty picture
    // would divide zero by zero.
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        Vec3 gap =
            Vec3(a.pixels[i].r, a.pixels[i].g, a.pixels[i].b) - Vec3(b.pixels[i].r, b.pixels[i].g, b.pixels[i].b);
        // The limit is 20.4, measured across all three channels together. A difference of 12 in
        // each gives about 20.8 and counts, while 11 in each gives about 19.1 and does not.
        differing += glm::length(gap) > 0.08f * 255;
    }
    return static_cast<double>(differing) / static_cast<double>(a.pixels.size());
}

TEST_F(IndoorRange, TheBoothsShadowsShowFromTheFiringLineAndMoreOfThemAtBetterSettings) {
    // The same spot and view serve for all three pictures, so that the shadow setting is what
    // changes between them. Setting 4 has no shadows and setting 0 the best ones.
    play(R"(
        call Player_FPS.selectedPlayer.changeWeapon weapons/smg_rapid true
        set Building/Player:position [-1.2,0.02,-0.7]
        seconds 8
    )");
    Picture atDefault = captureScreen();
    // A few frames have to be drawn with the new setting before the picture is taken.
    play("call SettingsControl.instance.setShadowQuality 4\nframes 3");
    Picture withoutShadows = captureScreen();
    play("call SettingsControl.instance.setShadowQuality 0\nframes 3");
    Picture atBest = captureScreen();
    EXPECT_GT(shareThatDiffers(atDefault, withoutShadows), 0.02);
    EXPECT_GT(shareThatDiffers(atBest, atDefault), 0.02);
}

/// Places on the counter along the near side of a weapon that lies on it, just clear of it.
std::vector<Vec3> besideNearSide(const Object& item) {
    const Bounds weapon = item.require<MeshRenderer>().bounds();
    std::vector<Vec3> places;
    // Gives five places, at 0.1, 0.3, 0.5, 0.7 and 0.9 of the width. The bound of 0.95 lies
    // between the last one and the next step, so rounding cannot change the count. For a weapon
    // from x = 2.0 to 2.2 they run from 2.02 to 2.18.
    for (float along = 0.1f; along < 0.95f; along += 0.2f)
        places.push_back({glm::mix(weapon.min.x, weapon.max.x, along), 0.9f, weapon.min.z - 0.01f});
    return places;
}

// Adds up the channels of a 3 by 3 square around each place, so no single pixel decides. Sums
// compare only for the same list of places. The places are projected through the present camera,
// so the picture must have been taken from where it stands now. No bounds are checked here.
int brightnessAt(const Picture& picture, const std::vector<Vec3>& places) {
    int sum = 0;
    for (Vec3 place : places) {
        const Vec3 spot = mainCamera()->worldToScreen(place);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const Pixel& pixel = picture.at(static_cast<int>(spot.x) + dx, static_cast<int>(spot.y) + dy);
                sum += pixel.r + pixel.g + pixel.b;
            }
        }
    }
    return sum;
}

// Shadow maps are off at the lowest settings: the weapons on the counters still sit on it, and where one lay, once it
// is taken, shows the bare counter.
TEST_F(IndoorRange, AWeaponOnTheCounterShadowsItAtTheLowestSettingsAndTakesTheShadowWithIt) {
    // The aim goes to the neighbouring weapon, which stays on the counter, so that the same view
    // can be taken up again after the pistol is gone.
    play(R"(
        call SettingsControl.instance.setShadowQuality 4
        call SettingsControl.instance.setAntiAliasing 0
        set Building/Player:position [-1.2,0.02,-0.7]
        seconds 1
        aim "Lane 3/MAC-10 pick-up/Item"
        seconds 0.5
    )");
    const Object& pistol = object("Lane 3/Service Pistol pick-up/Item");
    // Worked out while the pistol still lies there, and used for both pictures.
    const std::vector<Vec3> beside = besideNearSide(pistol);
    const int withPistol = brightnessAt(captureScreen(), beside);
    // The pistol is taken and then lowered so that it does not stand in the picture, and the first
    // aim is restored.
    play(R"(
        click "Lane 3/Service Pistol pick-up/Item"
        seconds 1
        key G
        seconds 1
        aim "Lane 3/MAC-10 pick-up/Item"
        seconds 0.5
    )");
    ASSERT_FALSE(pistol.activeInHierarchy());
    const int bare = brightnessAt(captureScreen(), beside);
    // The counter has to be more than a tenth darker beside the pistol: if it measures 10000 when
    // bare, the first sum must stay below 9000.
    EXPECT_LT(withPistol, 0.9 * bare);
}

// What a player has to read, from where a newcomer starts and from the first course's firing line, with every display
// of the weapon's: on a phone held on its side and on a tablet's 4:3.
TEST_F(IndoorRange, OnATouchScreenNoControlLiesOverASignABoardOrADisplay) {
    for (const char* window : {"1688x780", "1024x768"}) {
        arrive(fmt::format("--platform touch --window {}", window));
        waitForLine("What do you wish to shoot today?");
        seconds(1);
        expectNoFingerOnWhatIsRead(fmt::format("{} start", window), 3, Sighting::AnyPart);

        choose(1);
        take("Target Revolver");
        // Switches on every display with a sample text, because a series would not show them all
        // at the same moment.
        play(R"(
            set "Weapon Display/Points:Text.text" 100%
            set "Weapon Display/Final:active" true
            set "Weapon Display/Time:Text.text" 00:30
            set "Weapon Display/Time:active" true
            set "Weapon Display/Target View:active" true
            seconds 0.5
        )");
        expectNoFingerOnWhatIsRead(fmt::format("{} firing line", window));
    }
}

}  // namespace
