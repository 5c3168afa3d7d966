#pragma once

#include "shell/actions_block.h"

class Player_FPS;

/// A free-flying camera for screenshots. P takes off and lands; docs/behaviours.md lists the other keys.
class TempCam : public engine::Component {
public:
    bool active = true;
    int superSize = 1;   ///< A screenshot's size against the screen's.
    float contagem = 0;  ///< Without effect.
    float sensX = 10000, sensY = 10000;
    float wheel = 10000;  ///< How fast the wheel rolls it.
    float vel = 10;       ///< Metres a second.
    engine::Ref<Player_FPS> player;
    engine::Ref<CameraPosition> camPos;
    ObjectList toggleObjs;

    float run = 1, slow = 1;  ///< This frame's speed factors.

    static void describe(engine::Type<TempCam>& type);

private:
    void onFrame() override;
    void toggleFlight();
    void followMouse(float step);
    void followKeys(float step);
    engine::Routine takeScreenshot();
};
