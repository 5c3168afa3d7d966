#pragma once

#include "engine/input/key.h"
#include "engine/scene/component.h"

/// -1, 0 or 1, by which of the two keys is held.
float keyAxis(engine::Key negative, engine::Key positive);
/// Turns by degrees: to the right about the world's upright, and upwards about the object's own x axis.
void turnView(engine::Object& view, float right, float up);

/// A camera that flies, and gathers speed for as long as it moves.
class FreeFly : public engine::Component {
public:
    float initialSpeed = 10;
    float increaseSpeed = 1.25f;  ///< In each second.
    bool allowMovement = true, allowRotation = true;
    engine::Key forwardButton = engine::Key::W, backwardButton = engine::Key::S, rightButton = engine::Key::D,
                leftButton = engine::Key::A;
    float cursorSensitivity = 0.025f;
    bool cursorToggleAllowed = true;
    engine::Key cursorToggleButton = engine::Key::Escape;

    float currentSpeed = 0;
    bool moving = false;
    bool togglePressed = false;

    static void describe(engine::Type<FreeFly>& type);

private:
    void onEnable() override;
    void onFrame() override;
    void fly();
    void turn();
    void handleCursor();
};

/// A camera that walks at eye height over whatever lies below it.
class WalkingCameraDemo : public engine::Component {
public:
    bool allowCursor = true;  ///< Tab locks and frees the cursor.
    bool startLocked = false, startUnlocked = false;
    float mouseSens = 100;
    float walkSpeed = 3;
    bool followGround = true;
    float height = 2;
    float clamp = 45;  ///< Without effect: it looks up and down by 70 degrees.
    engine::Key resetKey = engine::Key::Space;

    static void describe(engine::Type<WalkingCameraDemo>& type);

private:
    void onStart() override;
    void onFrame() override;
    void standOnGround();
    void look();
};
