#pragma once

#include "engine/audio/audio_source.h"

namespace engine {
class Camera;
}

class CameraPosition;

/// Keeps the current camera spot, the cameras' projection and the background sound.
class Cam_Control : public engine::Component {
public:
    static inline engine::Ref<Cam_Control> instance;
    static inline engine::Ref<CameraPosition> currentCameraPosition;
    static inline engine::Ref<CameraPosition> lastCameraPosition;  ///< The one that was current when it was disabled.

    engine::List<engine::Ref<engine::Camera>> cameras;  ///< The first three take the projection, all the field of view.
    bool defaultPerspective = true;
    float defaultField = 60;
    float defaultSize = 5;
    engine::Ref<engine::AudioSource> soundSource;  ///< The main camera's when empty.
    engine::List<engine::AudioClipRef> sounds;     ///< Index 0 is silence.

    void setCurrentCameraConfig(CameraPosition* camPos);
    /// `size` is the orthographic size or the field of view; 0 for the default.
    void setProjection(bool orthographic, float size);
    void setDefault() { setProjection(!defaultPerspective, 0); }
    void setFOV(float fov);  ///< 0 for the default.
    void playBackground(int soundIndex);

    static void describe(engine::Type<Cam_Control>& type);

private:
    void onWake() override;
    void onStart() override { setDefault(); }
};
