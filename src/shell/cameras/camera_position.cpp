/*
 * Moves the main camera to the current spot and hands it on from spot to spot. Activating a spot
 * lets the earlier one go, makes the new one current through Cam_Control and sets attachCam; after
 * that each late frame snaps or eases the camera towards it. Arrival can run an action, switch the
 * spot off or pass on to another. The current and last spots are shared statics, so the order of
 * these steps matters. HeadCamera follows its own object without taking part in this.
 */
#include "shell/cameras/camera_position.h"

#include "adventure/interface/saves/sav_control.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "shell/cameras/cam_control.h"
#include "shell/game/control_0.h"
#include "shell/settings/inputs.h"

using namespace engine;

void CamPos::describe(Type<CamPos>& type) {
    type.members<&CamPos::attachCam>();
}

bool CameraPosition::isCurrent() const {
    return Cam_Control::currentCameraPosition == this;
}

Object& CameraPosition::camera() {
    if (!mainCamera) mainCamera = engine::mainCamera()->object();
    return *mainCamera;
}

void CameraPosition::onEnable() {
    if (!Sav_Control::gameLoading) return activateCamera();
    // While a game loads, a spot takes the camera only if attachCam is already set, and it does
    // not ask the earlier spot to let go.
    if (!attachCam) return;
    Cam_Control::instance->setCurrentCameraConfig(this);
    snapOnto(camera(), object());
}

void CameraPosition::activateCamera() {
    // The old spot has to go first, because letGo records the last spot or goes back to it only
    // while its own spot is still current.
    if (Cam_Control::currentCameraPosition && !isCurrent()) Cam_Control::currentCameraPosition->disableCamera();
    Cam_Control::instance->setCurrentCameraConfig(this);
    // Lets the arrival steps run again each time the spot is activated.
    hasFinished = false;
    attachCam = true;
}

void CameraPosition::switchOnAndActivate() {
    object().setActive(true);
    activateCamera();
}

void CameraPosition::disableCamera() {
    dontDisableThis ? letGo() : object().setActive(false);
}

void CameraPosition::letGo() {
    attachCam = false;
    if (!isCurrent()) return;

    Ref<CameraPosition> last = Cam_Control::lastCameraPosition;
    if (goBackOnDisable && last && last != this && Cam_Control::instance) {
        // Cleared first, or the last spot would ask this one to let go again, without end.
        Cam_Control::currentCameraPosition = nullptr;
        last->activateCamera();
    } else {
        Cam_Control::lastCameraPosition = this;
    }
}

void CameraPosition::onLateFrame() {
    const int mode = Control_0::gameMode;
    if (Control_0::gamePaused || !attachCam) return;
    // A negative value turns either test off. An overrideGameMode of 2 leaves the camera alone in
    // mode 2, and an onlyGameMode of 2 leaves it alone in every other mode.
    if ((overrideGameMode >= 0 && overrideGameMode == mode) || (onlyGameMode >= 0 && onlyGameMode != mode)) return;
    if (isCurrent()) moveCamera();
    // Asked again because the move may have completed the arrival and handed the camera to another
    // spot.
    if (!isCurrent()) attachCam = false;
}

void CameraPosition::moveCamera() {
    if (!smoothLook || Sav_Control::gameLoading) return snapOnto(camera(), object());

    const Vec3 point = offsetFrom(object(), object());
    // Position and rotation are chosen apart, so the camera can glide to its place while its
    // rotation is set at once.
    translateFactor == snapFactor ? camera().setPosition(point) : moveTowards(camera(), point);
    if (rotateFactor == snapFactor || (onlyIfMouseSmooth && !Inputs::smoothMode)) {
        camera().setRotation(object().rotation());
    } else {
        turnTowards(camera(), object().rotation(), clampRotateFactor);
    }
    if (runActionOnComplete || disableOnComplete) checkArrival();
}

void CameraPosition::checkArrival() {
    // A negative limit drops its test, as 0 is then compared with 0. With translateGap -1 and
    // rotateAngle 5, the camera has arrived once the angle is 5 or less, however far away it is.
    gap = translateGap >= 0 ? glm::distance(camera().position(), object().position()) : 0;
    angle = rotateAngle >= 0 ? angleBetween(camera().forward(), object().forward()) : 0;
    if (hasFinished || gap > std::max(translateGap, 0.0f) || angle > std::max(rotateAngle, 0.0f)) return;

    // Set before the actions, so that one which activates this spot again can clear it and have
    // the arrival counted anew.
    hasFinished = true;
    if (runActionOnComplete) run();
    if (disableOnComplete) disableCamera();
    // Comes after disableCamera, which may go back to the last spot, so that goToCamera is the one
    // left current.
    if (goToCamOnComplete) goToCamera->activateCamera();
}

void CameraPosition::run() {
    using Step = ActionsBlock::Step;
    // The camera step is last, so the objects are switched and the messages sent before another
    // spot takes over.
    actions.run({Step::Sound, Step::Enable, Step::Toggle, Step::Disable, Step::Trigger, Step::Custom, Step::Camera});
}

CamPos CameraPosition::saveValues(CamPos objSave) const {
    // Only this field is filled in; the rest of the passed copy is returned as it came.
    objSave.attachCam = attachCam;
    return objSave;
}

void CameraPosition::describe(Type<CameraPosition>& type) {
    using T = CameraPosition;
    type.base<SmoothMover>();
    type.members<&T::mainCamera, &T::dontDisableThis, &T::attachCam, &T::goBackOnDisable, &T::customSettings,
                 &T::useOrthographic, &T::fovSize, &T::onlyIfMouseSmooth, &T::clampRotateFactor, &T::overrideGameMode,
                 &T::onlyGameMode, &T::goToCamOnComplete, &T::goToCamera, &T::disableOnComplete,
                 &T::runActionOnComplete, &T::translateGap, &T::rotateAngle, &T::actions, &T::gap, &T::angle,
                 &T::hasFinished, &T::activateCamera, &T::disableCamera, &T::run>();
}

void EditorCamera::onStart() {
    if (!mainCamera) mainCamera = engine::mainCamera()->object();
}

void EditorCamera::describe(Type<EditorCamera>& type) {
    using T = EditorCamera;
    type.base<SmoothMover>().members<&T::mainCamera, &T::attachMainCamera, &T::overrideGameMode>();
}

void HeadCamera::onFrame() {
    // Comes before the other tests, so during loading the camera is placed even when paused or not
    // attached.
    if (Sav_Control::gameLoading) return snapOnto(*mainCamera, object());
    if (Control_0::gameMode == overrideGameMode || Control_0::gamePaused || !attachMainCamera) return;
    if (!smoothLook) return snapOnto(*mainCamera, object());
    moveTowards(*mainCamera, offsetFrom(object(), object()));
    turnTowards(*mainCamera, object().rotation());
}

void HeadCamera::describe(Type<HeadCamera>& type) {
    type.base<EditorCamera>();
}
