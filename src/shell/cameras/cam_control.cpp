/*
 * Gives the cameras the projection that the current spot asks for and plays the background sound.
 * A spot passes itself to setCurrentCameraConfig, which applies its custom settings or returns to
 * the defaults, both through setProjection. The camera list needs at least one entry, since the
 * first is read to tell whether the defaults are in force.
 */
#include "shell/cameras/cam_control.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "shell/cameras/camera_position.h"
#include "shell/game/gui_control.h"
#include "shell/settings/settings_control.h"

using namespace engine;

namespace {

constexpr int projectedCameras = 3;

}  // namespace

void Cam_Control::onWake() {
    // An instance that fails to claim the place leaves the sound source alone.
    if (!claimPersistentSingleton(instance, *this)) return;
    if (!soundSource) soundSource = mainCamera()->object().require<AudioSource>();
}

void Cam_Control::setCurrentCameraConfig(CameraPosition* camPos) {
    currentCameraPosition = camPos;
    if (camPos && camPos->customSettings) return setProjection(camPos->useOrthographic, camPos->fovSize);

    const Camera& first = *cameras[0];
    bool isDefault = defaultPerspective ? !first.orthographic && first.fieldOfView == defaultField
                                        : first.orthographic && first.size == defaultSize;
    if (!isDefault) setDefault();
}

void Cam_Control::setProjection(bool orthographic, float size) {
    // With the defaults as declared, 0 becomes 5 for an orthographic camera and 60 for a
    // perspective one.
    if (size == 0) size = orthographic ? defaultSize : defaultField;
    for (int i = 0; i < std::min(cameras.count(), projectedCameras); ++i) {
        cameras[i]->orthographic = orthographic;
        (orthographic ? cameras[i]->size : cameras[i]->fieldOfView) = size;
    }
}

void Cam_Control::setFOV(float fov) {
    for (const Ref<Camera>& camera : cameras) camera->fieldOfView = fov == 0 ? defaultField : fov;
}

void Cam_Control::playBackground(int soundIndex) {
    // Asking for the clip already set does not start it over; it is only played again if it has
    // stopped.
    if (sounds.hasIndex(soundIndex) && soundSource->clip == sounds[soundIndex]) {
        if (!soundSource->playing() && !Gui_Control::instance->Mute_Sound) soundSource->play();
    } else if (soundIndex == 0) {
        soundSource->clip = nullptr;
    } else {
        // The index has to be within the list here.
        soundSource->clip = sounds[soundIndex];
        if (!SettingsControl::muteSound) soundSource->play();
    }
}

void Cam_Control::describe(Type<Cam_Control>& type) {
    using T = Cam_Control;
    type.members<&T::instance, &T::currentCameraPosition, &T::lastCameraPosition, &T::cameras, &T::defaultPerspective,
                 &T::defaultField, &T::defaultSize, &T::soundSource, &T::sounds, &T::setCurrentCameraConfig,
                 &T::setProjection, &T::setDefault, &T::setFOV, &T::playBackground>();
}
