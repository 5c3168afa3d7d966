#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {
class Light;
}

/// A hand torch that trails the middle of the view, or a free pointer. F switches it, and Z the following.
class Flashlight : public engine::Component {
public:
    bool isOn = true;
    bool followCursor = true;
    float followFactor = 1;  ///< The share of the remaining way that it turns in a second.
    engine::Ref<engine::Light> spotLight;
    engine::AudioClipRef sound;

    static void describe(engine::Type<Flashlight>& type);

private:
    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;
};
