/*
 * Plays the shooting lane through scripted keys and simulated frames, then compares the weapon's
 * fields, the shared ammunition save and the on-screen texts with worked numbers. Tests equip a
 * weapon, mostly through take(), feed scripts to play() and read the state back.
 * Weapon::currentWeapon, Weapon::weaponsAmmoSave and the instance pointers are static state shared
 * with the game. Input is only seen in the frame after it is sent, so the scripts step frames
 * before a result is checked.
 */
#include "engine/render/camera.h"
#include "shell/game/control_0.h"
#include "shell/game/gui_control.h"
#include "shell/touch/input_android.h"
#include "shooting/weapons/display/wep_gui.h"
#include "shooting/weapons/lane_test.h"

using namespace engine;

namespace {

class Weapons : public LaneTest {
protected:
    // The two frames at the end let the release reach the weapon before the caller counts its
    // shots.
    void holdTrigger(double duration) {
        play(fmt::format("hold Mouse0\nseconds {}\nrelease Mouse0\nframes 2", duration));
    }
    // Waits for the reload to end, however long the weapon takes, and fails if that needs more
    // than five seconds.
    void reload() { play("key R\nuntil Weapon.currentWeapon.isReloading == false 5"); }
};

class Display : public Weapons {
protected:
    // Looks the instance up at every call, so that no reference outlives a relaunch of the lane.
    // An instance must exist.
    static WepGUI& display() { return *WepGUI::instance; }
};

}  // namespace

TEST_F(Weapons, TheFireModeKeyCyclesAndEachModeFiresItsShare) {
    Weapon& weapon = take(submachineGun);
    weapon.rpmFire = 600;
    weapon.rpmVar = 0;
    // In the order in which the key steps through them; the first press must arrive at single
    // shot.
    const std::pair<const char*, int> modes[] = {
        {"Selected: Single Shot", 1}, {"Selected: Burst Mode", 3}, {"Selected: Full Auto", 10}};
    for (const auto& [announcement, shots] : modes) {
        play("key F");
        EXPECT_EQ(line(), announcement);
        // The magazine is not refilled between modes, so each mode is judged by the difference: 1
        // + 3 + 10 = 14 rounds in all.
        const int before = weapon.ammo;
        // At 0.1 s a shot, automatic fire gets off its tenth round 0.9 s after the first, and the
        // trigger is up before an eleventh is due.
        holdTrigger(0.95);
        EXPECT_EQ(before - weapon.ammo, shots) << announcement;
    }
    EXPECT_EQ(Weapon::weaponsAmmoSave.shotsTotal, 14);
}

TEST_F(Weapons, ABurstsShotsWaitAFrameMoreThanAutomaticFire) {
    Weapon& weapon = take(submachineGun);
    weapon.rpmFire = 600;  // 0.1 s: six frames exactly
    weapon.rpmVar = 0;
    for (const auto& [mode, gap] : {std::pair{FireMode::Auto, 6}, std::pair{FireMode::Burst, 7}}) {
        weapon.selectedFireMode = mode;
        play("hold Mouse0");
        std::vector<int> shotFrames;
        // Frames are stepped after each look at the ammunition, so only the differences between
        // the recorded numbers mean anything. The limit of 60 ends the loop if the weapon stays
        // silent.
        for (int frame = 0, ammo = weapon.ammo; shotFrames.size() < 3 && frame < 60; ++frame, frames()) {
            // The exchange hands back the count of the frame before and stores the present one, so
            // each shot is recorded once.
            if (weapon.ammo < std::exchange(ammo, weapon.ammo)) shotFrames.push_back(frame);
        }
        play("release Mouse0\nseconds 0.5");
        ASSERT_EQ(shotFrames.size(), 3u) << mode;
        EXPECT_EQ(shotFrames[1] - shotFrames[0], gap) << mode;
        EXPECT_EQ(shotFrames[2] - shotFrames[1], gap) << mode;
    }
}

TEST_F(Weapons, ADelayedShotLeavesOnceAfterItsDelay) {
    Weapon& weapon = take(pistol);
    weapon.delayShot = true;
    // Two clicks take four frames, too few for the delay to pass. One round gone after 0.6 s shows
    // that the second click added no shot of its own.
    play("key Mouse0\nkey Mouse0");
    EXPECT_EQ(weapon.ammo, 15);
    seconds(0.6);
    EXPECT_EQ(weapon.ammo, 14);
}

TEST_F(Weapons, NothingFiresWhileLoweredBusyOrWithAFreeCursor) {
    Weapon& weapon = take(pistol);
    // Each of these three scripts enters a state that blocks fire, clicks, and leaves the state
    // again.
    play("key G\nkey Mouse0\nkey G");
    play("set Control_0.gameMode 2\nkey Mouse0\nset Control_0.gameMode 1");
    play("key F2\nkey Mouse0\nkey F2");
    EXPECT_EQ(weapon.ammo, 15);
    // Proves that the weapon could fire all along; without this shot, a weapon that never works
    // would pass too.
    play("key Mouse0");
    EXPECT_EQ(weapon.ammo, 14);
}

TEST_F(Weapons, ReloadKeepsTheChamberedRoundAndAnEmptyOneWaitsForTheSlide) {
    Weapon& weapon = take(pistol);
    // One round stays in the chamber and a full magazine of 15 joins it, which makes 16.
    weapon.ammo = 1;
    reload();
    EXPECT_EQ(weapon.ammo, 16);

    weapon.ammo = 1;
    play("key Mouse0\nseconds 0.5\nkey Mouse0");
    EXPECT_EQ(line(), "Out of Ammo!");
    play("key R");
    // The rounds are in once reloadTime is over, but after an empty start the weapon remains busy
    // a little longer: still at about 0.3 s past it, no more at 0.7 s.
    seconds(weapon.reloadTime + 0.3);
    EXPECT_EQ(weapon.ammo, 15);
    EXPECT_TRUE(weapon.isReloading);
    seconds(0.4);
    EXPECT_FALSE(weapon.isReloading);
}

TEST_F(Weapons, ACountedSlotIsDebitedRememberedAndRefusedWhenAllIsLoaded) {
    // The total includes the loaded rounds: 15 of 17 go in, five shots leave 10 loaded and 12 in
    // all, and the reload can therefore only reach 12, not 16.
    Weapon::weaponsAmmoSave.ammoTotal[pistol] = 17;
    EXPECT_EQ(take(pistol).ammo, 15);
    play("repeat 5\nkey Mouse0\nseconds 0.3\nend");
    take(revolver);
    EXPECT_EQ(take(pistol).ammo, 10);
    reload();
    EXPECT_EQ(Weapon::currentWeapon->ammo, 12);
    EXPECT_EQ(Weapon::weaponsAmmoSave.ammoTotal[pistol], 12);
    play("seconds 1\nkey R");
    EXPECT_FALSE(Weapon::currentWeapon->isReloading);
    EXPECT_EQ(line(), "Out of Ammo!");
}

TEST_F(Weapons, ADroppedWeaponNeitherFinishesItsReloadNorHearsKeys) {
    Weapon::weaponsAmmoSave.ammoTotal[revolver] = 4;
    // A Ref, since the weapon is destroyed during the test and the Ref then turns empty.
    const Ref<Weapon> first = take(pistol);
    play("key R");
    seconds(first->reloadTime - 0.2);
    player().changeWeapon(revolver, true);
    // Were the dropped pistol still listening, it would answer this key as well as the revolver.
    play("key T");
    EXPECT_TRUE(WepGUI::instance->showTarget);
    // Carries on past the moment at which the pistol's reload would have ended, so that a late
    // finish would show in the revolver's count.
    seconds(0.6);
    EXPECT_FALSE(first);
    EXPECT_EQ(Weapon::weaponsAmmoSave.ammoLast[revolver], 4);
}

TEST_F(Weapons, EquippingAgainLeavesNoReloadOrWarmUpShotBehind) {
    standAt(0);
    player().changeWeapon(pistol, true);
    Weapon::currentWeapon->reload();
    player().selectPlayer();
    seconds(1.5);
    EXPECT_FALSE(Weapon::currentWeapon->isReloading);
    // Looks every 0.1 s for three seconds, because a message that comes and goes could escape one
    // look at the end.
    play("repeat 30\nseconds 0.1\nexpect Console_Msg.instance.console_msg.text != Miss!\nend");
}

TEST_F(Weapons, AClickTogglesTheAimAndALongPressHoldsIt) {
    Weapon& weapon = take(pistol);
    play("key Mouse1\nseconds 1");
    EXPECT_EQ(mainCamera()->fieldOfView, weapon.aimFOV);
    EXPECT_EQ(weapon.XSensitivity, weapon.aimSensitivityFactor);
    play("key Mouse1\nseconds 0.5");
    EXPECT_EQ(mainCamera()->fieldOfView, 60);

    play("hold Mouse1\nseconds 0.6");
    EXPECT_TRUE(weapon.isAiming);
    // An aim that is held leaves the sensitivity at 1, unlike the toggled aim above.
    EXPECT_EQ(weapon.XSensitivity, 1);
    play("release Mouse1\nframes 1");
    EXPECT_FALSE(weapon.isAiming);
}

TEST_F(Weapons, TheKickLiftsTheMuzzleAndSettlesAtAnyFrameRate) {
    for (int fps : {20, 60, 240}) {
        launchLane(fmt::format("--fps {}", fps));
        Weapon& weapon = take(pistol);
        weapon.amplitude = 0;
        // The wait is rounded up to whole frames: one at 20 fps, two at 60 and eight at 240.
        play("key Mouse0\nseconds 0.03");
        EXPECT_GT(weapon.object().forward().y, 0.003f) << fps;
        seconds(1);
        EXPECT_LT(angleBetween(weapon.object().rotation(), weapon.head->rotation()), 0.01f) << fps;
    }
}

TEST_F(Weapons, TouchFlagsFireAndAimWithoutALockedCursor) {
    using Button = InputAndroid::KeyButton;
    launchLane("--platform touch");
    Weapon& weapon = take(pistol);
    InputAndroid::sendInput(Button::Aim, true);
    InputAndroid::sendInput(Button::Fire, true);
    seconds(1);
    EXPECT_TRUE(weapon.isAiming);
    EXPECT_EQ(weapon.ammo, 14);
    // The press is never released, yet it is used up: Fire is cleared while Fire_Last stays set,
    // so one second costs one round.
    EXPECT_TRUE(InputAndroid::Fire_Last && !InputAndroid::Fire);
}

TEST_F(Weapons, ARestartDropsTheWeaponAndBringsTheCrosshairBack) {
    take(pistol);
    // Gives the restart something to undo: a counted shot and a raised sight.
    play("key Mouse0\nkey Mouse1");
    Control_0::instance->restartGame();
    seconds(1);
    EXPECT_FALSE(Weapon::currentWeapon);
    EXPECT_EQ(Weapon::weaponsAmmoSave.shotsTotal, 0);
    EXPECT_FALSE(Gui_Control::instance->hideCH);
    EXPECT_FALSE(WepGUI::instance->ammoUI->object().active());
}

TEST_F(Display, TheSightKeysStepThroughTheTableAndBackspaceGoesBack) {
    take(revolver);
    // The last distance stands twice, as a further press at the end of the table must stay there.
    for (int distance : {30, 50, 75, 100, 150, 200, 250, 300, 400, 500, 1000, 1000}) {
        play("key Equals\nseconds 0.25");
        EXPECT_EQ(display().aimDistance, distance);
    }
    EXPECT_EQ(display().aimDistanceUI->text, "+1000 m");
    play("hold RightShift\nkey Minus\nseconds 0.25");
    EXPECT_FALSE(display().aimPointUI->object().active());
    play("key Backspace");
    EXPECT_EQ(display().aimDistanceUI->text, "15 m");
}

TEST_F(Display, TheLaserMeasuresAndItsMarkerLiesOnWhatItMeets) {
    take(pistol);
    play("key L\naim Red");
    EXPECT_EQ(display().aimSightsUI->text + display().aimDistanceUI->text, "Laser Range: 13 m");
    // Taken after aiming, since the projection depends on where the camera now looks. The marker
    // may be off by less than two pixels.
    const Vec2 target = mainCamera()->worldToScreen(object("Red").position());
    EXPECT_LT(glm::distance(Vec2(display().aimPointUI->object().position()), target), 2);
    play("key L");
    EXPECT_FALSE(display().aimSightsUI->object().active());
}

TEST_F(Display, TextsHaveTheirFormats) {
    take(submachineGun).ammo = 5;
    // The count was written directly, so the text is refreshed by hand. In percent, 5 of 30 is
    // 16.7 and shows as 17.
    display().ammo();
    EXPECT_EQ(display().ammoUI->text, "  5/30 ");
    display().ammoPercentMode = true;
    display().ammo();
    EXPECT_EQ(display().ammoUI->text, "17%");
    display().pointsTarget(87.6f, true);
    EXPECT_EQ(display().pointsUI->text, "88%");
    display().setTimer(120, true, false);
    // Leaves 118.5 s, shown as 01:58; stopping between two seconds keeps a frame more or less from
    // changing the text.
    seconds(1.5);
    EXPECT_EQ(display().timeUI->text, "01:58");
}
