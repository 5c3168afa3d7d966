/*
 * Flies a camera with the mouse and keys, hides or shows the interface and saves screenshots. P is
 * read in every frame, while the rest runs only in flight. onFrame folds the frame time and the
 * speed factors into one step, which followMouse and followKeys share. toggleFlight swaps the
 * camera with the player, so that one is off while the other is in use.
 */
#include "behaviours/tools/temp_cam.h"

#include "adventure/interface/panels/label_panel.h"
#include "adventure/interface/panels/verb_panel.h"
#include "behaviours/showcase/free_cameras.h"
#include "engine/engine.h"
#include "engine/render/video.h"
#include "engine/storage/files.h"
#include "shell/cameras/camera_position.h"
#include "shell/feedback/console_msg.h"
#include "shell/feedback/gui_sound.h"
#include "shell/game/gui_control.h"
#include "shooting/weapons/player/player_fps.h"

using namespace engine;

namespace {

void showInterface(bool shown) {
    Gui_Control& hub = *Gui_Control::instance;
    hub.verb_panel->object().setActive(shown);
    hub.label_Panel->object().setActive(shown);
    platform().setCursorVisible(shown);
    // Showing the interface ends here: a drag image that was hidden is not brought back.
    if (shown) return;
    setShown(hub.Drag_Image, false);
    hub.console_msg->Show();
}

}  // namespace

void TempCam::onFrame() {
    if (input::pressed(Key::P)) toggleFlight();
    if (!active) return;

    run = input::held(Key::LeftShift) ? 2 : 1;
    // The two factors multiply: with both keys held, 2 * 0.25 gives half speed, or 5 metres a
    // second at the default vel.
    slow = input::held(Key::LeftControl) ? 0.25f : 1;
    const float step = frameTime() * run * slow;
    if (platform().cursorLocked()) followMouse(step);
    followKeys(step);

    if (input::pressed(Key::Backspace)) showInterface(false);
    if (input::pressed(Key::Alpha0)) showInterface(true);
    if (input::pressed(Key::Return)) start(takeScreenshot());
}

void TempCam::toggleFlight() {
    // The flag flips first, and everything below reads the new state.
    active = !active;
    GuiSound::play(UiSound::Effect);
    if (active) GuiSound::play(UiSound::Click);
    if (player) player->object().setActive(!active);
    // A player that was switched off has given up the controls.
    if (player && !active) player->selectPlayer();
    if (camPos) camPos->setEnabled(active);
    switchOver(toggleObjs);
}

void TempCam::followMouse(float step) {
    const Vec3 mouse(input::axis("Mouse X"), input::axis("Mouse Y"), input::axis("Mouse ScrollWheel"));
    // With Alt held the mouse slides the camera sideways and up, and the wheel moves it along its
    // z axis; the return skips the turning below.
    if (input::held(Key::LeftAlt)) {
        const Vec3 panSpeed(100, 100, 10);
        return object().translate(mouse * panSpeed * vel * step);
    }
    turnView(object(), mouse.x * sensX * step, mouse.y * sensY * step);
    object().rotate({0, 0, mouse.z * wheel * step});
}

void TempCam::followKeys(float step) {
    const Vec3 way(keyAxis(Key::A, Key::D), keyAxis(Key::Q, Key::E), keyAxis(Key::S, Key::W));
    object().translate(way * vel * step);
    // R levels the camera completely against its parent, while T keeps pitch and yaw and clears
    // just the roll that the wheel has built up.
    if (input::pressed(Key::R) || input::pressed(Key::Mouse2)) object().setLocalRotation(Quat());
    if (input::pressed(Key::T) || input::pressed(Key::Mouse1)) {
        object().setLocalEuler({Vec2(object().localEuler()), 0});
    }
}

Routine TempCam::takeScreenshot() {
    GuiSound::playEffect();
    // The time is taken before the wait, so the name tells when the key was pressed; its
    // milliseconds keep quick shots apart.
    const DateTime now = platform().localTime();
    // The picture is complete only once the frame has been drawn.
    co_await endOfFrame();
    const std::string name = "Screenshot_" + formatDateTime(now, "yyyyMMdd-hhmmss-fff") + ".png";
    const WriteResult written =
        writeFileSafely(platform().info.dataFolder / name, captureScreen(superSize).encodePng());
    // A failed write ends in a warning, and the flight goes on.
    if (written) {
        logInfo("Screenshot_{}.png", formatDateTime(now, "yyyyMMdd-hhmmss-MS-fff"));
    } else {
        logWarning("{} was not written: {}", name, written.problem);
    }
}

void TempCam::describe(Type<TempCam>& type) {
    using T = TempCam;
    type.members<&T::active, &T::superSize, &T::contagem, &T::sensX, &T::sensY, &T::wheel, &T::vel, &T::player,
                 &T::camPos, &T::run, &T::slow, &T::toggleObjs>();
}
