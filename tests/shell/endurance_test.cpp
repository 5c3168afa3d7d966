#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/render/video.h"
#include "shell/settings/settings_control.h"
#include "shooting/weapons/firearm/weapon.h"
#include "shooting/weapons/targets/target_count.h"
#include "support/scene_test.h"

using namespace engine;

namespace {

// The address sanitizer holds freed memory back for a while, so there only the objects tell.
#ifdef __SANITIZE_ADDRESS__
constexpr bool memoryTells = false;
#else
constexpr bool memoryTells = true;
#endif

/// What the process holds in memory now.
double residentMegabytes() {
    double size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// What the program has taken from the allocator and not given back, whether or not the system has the pages again.
double liveMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

int objectsBelow(const std::vector<Object*>& objects) {
    int count = 0;
    for (const Object* object : objects) count += 1 + objectsBelow(object->children());
    return count;
}

struct Holding {
    int objects = 0;
    double megabytes = 0;
};

Holding holdingNow() {
    return {objectsBelow(rootObjects()), residentMegabytes()};
}

class Endurance : public SceneTest {
protected:
    // The CPU renderer's threads keep a pool of pictures in flight, which grows by some ten megabytes whenever they
    // fall behind, as they do on a busy machine, and keeps what it has grown to. Drawn on the game's own thread, what
    // memory does is the game's.
    Endurance() {
        if (memoryTells) setenv("LP_NUM_THREADS", "0", false);
    }

    /// Holds the trigger of a magazine that never empties until the station has counted that many more shots.
    void fire(int shots) {
        const int wanted = TargetCount::currentTargetCount->shotsFired + shots;
        driver().setKey(Key::Mouse0, true);
        const bool fired = driver().until(
            [&] {
                Weapon::currentWeapon->ammo = Weapon::currentWeapon->magazine;
                return TargetCount::currentTargetCount->shotsFired >= wanted;
            },
            shots);
        driver().setKey(Key::Mouse0, false);
        frames(120);  // The last shots land, and their sounds end.
        ASSERT_TRUE(fired);
    }

    void changeScenes(int count) {
        const char* tour[] = {"outdoor", "episode", "puzzles", "workshop", "indoor"};
        for (int change = 0; change < count; ++change) {
            const std::shared_ptr<SceneLoad> load = loadSceneAsync(sceneIndexNamed(tour[change % std::size(tour)]));
            ASSERT_TRUE(driver().until([&] { return load->done; }) && !load->failed);
            frames(30);
        }
    }
};

// Slowly growing lists, pools that are never emptied and objects that outlive their scene all show here.
TEST_F(Endurance, TwentyThousandShotsAndAHundredSceneChangesLeaveMemoryAndObjectsFlat) {
    constexpr double mostGrowthMegabytes = 8;
    launch("--scene indoor");
    play(R"(
call Player_FPS.selectedPlayer.changeWeapon weapons/smg_rapid true
set Player:position [-1.2,0.02,-0.7]
seconds 8
set TargetCount.currentTargetCount.fixedShots 0
set Weapon.currentWeapon.rpmFire 3600)");

    fire(2000);
    const Holding warm = holdingNow();
    fire(18000);
    const Holding fired = holdingNow();
    EXPECT_LE(fired.objects, warm.objects) << "objects after 2,000 and 20,000 shots";

    changeScenes(10);
    const Holding settled = holdingNow();
    changeScenes(90);
    const Holding changed = holdingNow();
    EXPECT_EQ(changed.objects, settled.objects) << "objects in the indoor range after 10 and 100 changes";
    if (memoryTells) {
        EXPECT_LE(fired.megabytes, warm.megabytes + mostGrowthMegabytes) << "after 2,000 and 20,000 shots";
        EXPECT_LE(changed.megabytes, settled.megabytes + mostGrowthMegabytes) << "after 10 and 100 changes";
    }
}

// Each used slot shows a picture of the whole screen, a few megabytes, which its screen must not keep once closed. The
// resident size cannot tell, since the allocator keeps freed pages for reuse.
TEST_F(Endurance, SlotScreensLetGoOfTheirPicturesWhenTheyClose) {
    constexpr double mostGrowthMegabytes = 8;
    launch("--scene indoor");
    auto saveAndLook = [&](int slot) {
        play(fmt::format("key Escape\nclick \"Save Slots\"\nclick \"Slot {}\"\nuntil Sav_Control.gameSaving == false",
                         slot));
        play("frames 2\nkey Escape\nclick \"Slots/Load Slots\"\nframes 2\nclick \"Close Slots\"\nkey Escape\nframes 2");
    };
    // The first pictures of the range finish its shaders, one in each.
    for (int save = 0; save < 6; ++save) saveAndLook(0);
    const double oneSlotUsed = liveMegabytes();
    for (int slot = 1; slot < 6; ++slot) saveAndLook(slot);
    if (memoryTells) {
        EXPECT_LE(liveMegabytes(), oneSlotUsed + mostGrowthMegabytes) << "with one and with six slots used";
    }
}

// A quick load makes every renderer anew, and what the drawing kept for the old ones has to go with them.
TEST_F(Endurance, QuickSavesAndLoadsInTurnLeaveMemoryFlat) {
    constexpr double mostGrowthMegabytes = 8;
    launch("--scene indoor");
    auto saveAndLoad = [&](int times) {
        for (int time = 0; time < times; ++time) play("key F5\nframes 30\nkey F9\nframes 90");
    };
    saveAndLoad(10);
    const double warm = liveMegabytes();
    saveAndLoad(30);
    if (memoryTells) {
        EXPECT_LE(liveMegabytes(), warm + mostGrowthMegabytes) << "after 10 and 40 saves and loads";
    }
}

// Shadows and lamps raised to their best make shaders of their own, and the maps that go with them, which must go
// again when the settings come back down.
TEST_F(Endurance, SettingsRaisedAndLoweredAgainLeaveMemoryWhereItWas) {
    // What the best settings left behind came to sixty megabytes.
    constexpr double mostGrowthMegabytes = 8;
    launch("--scene indoor");
    auto look = [&](int shadowQuality) {
        play(fmt::format("call SettingsControl.instance.setShadowQuality {}", shadowQuality));
        for (int turn = 0; turn < 4; ++turn) {
            play("look 300 0\nframes 2");
            captureScreen();
        }
    };
    const int usual = SettingsControl::shadowQualityDefault;
    look(usual);
    look(usual);
    const double before = liveMegabytes();
    look(0);
    look(usual);
    look(usual);
    if (memoryTells) {
        EXPECT_LE(liveMegabytes(), before + mostGrowthMegabytes) << "at the usual settings, before and after the best";
    }
}

// A lamp that casts shadows keeps a map of the six ways about it, fourteen megabytes at the finest resolution, which
// has to go with the lamp, as a scene's lamps go with it.
TEST_F(Endurance, LampsThatLeaveTakeTheirShadowMapsWithThem) {
    constexpr double leastMapsMegabytes = 30;  // Of the four lamps' maps; the shaders that they lit with stay.
    launch("--bare --scene " + (testsFolder() / "scenes/hall.yaml").string());
    video().shadowResolution = ShadowResolution::VeryHigh;
    video().pixelLights = 4;  // As many as cast shadows.
    auto look = [] {
        for (int picture = 0; picture < 4; ++picture) captureScreen();
    };
    look();
    const double lit = liveMegabytes();
    for (const char* lamp : {"Lamp 1", "Lamp 2", "Lamp 3", "Lamp 4", "Lamp 5", "Lamp 6", "Lamp 7", "Lamp 8", "Torch"}) {
        object(lamp).destroyNow();
    }
    look();
    if (memoryTells) {
        EXPECT_LE(liveMegabytes(), lit - leastMapsMegabytes) << "with the lamps and after they left";
    }
}

// Each scene draws with shaders of its own, a megabyte or more each, which a scene that comes after it does not need.
TEST_F(Endurance, AScenesShadersGoWhenItHasGone) {
    constexpr double mostGrowthMegabytes = 12;
    launch("--scene puzzles");
    auto visit = [&](const char* scene) {
        const std::shared_ptr<SceneLoad> load = loadSceneAsync(sceneIndexNamed(scene));
        ASSERT_TRUE(driver().until([&] { return load->done; }) && !load->failed);
        releaseUnusedAssets();  // Those of the scene before, so that only the drawing's own memory tells.
        for (int picture = 0; picture < 8; ++picture) {
            frames(10);
            captureScreen();
        }
    };
    visit("puzzles");
    const double before = liveMegabytes();
    visit("outdoor");
    visit("puzzles");
    if (memoryTells) {
        EXPECT_LE(liveMegabytes(), before + mostGrowthMegabytes) << "in the puzzles before and after the outdoor range";
    }
}

}  // namespace
