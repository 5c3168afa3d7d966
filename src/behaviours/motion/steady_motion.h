#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

/// Turns its object for ever.
class Spinning : public engine::Component {
public:
    bool isActive = true;
    float factor = 1;
    engine::Vec3 angularSpeed;  ///< Degrees a second about its own axes.

    static void describe(engine::Type<Spinning>& type);

private:
    void onFrame() override;
};

/// Keeps a number of one animator in step with another's.
class AnimSync : public engine::Component {
public:
    bool isActive = true;
    engine::Ref<engine::Animator> thisAnimator, refAnimator;
    float factorFV = 1;
    std::string floatVal = "WalkVel";

    static void describe(engine::Type<AnimSync>& type);

private:
    void onWake() override;
    void onFrame() override;
};

/// Jitters its object in depth.
class PingPongZ : public engine::Component {
public:
    float speed = 1;  ///< The greatest distance from `startZ`, in metres.
    float startZ = 0;

    static void describe(engine::Type<PingPongZ>& type);

private:
    void onStart() override { startZ = object().position().z; }
    void onFrame() override;
};

// The next two count an object as near the edge when it is in the outer fifth of the screen's width, on either side.

/// Keeps `moveObj` beside the main camera while `refObj` is near the edge.
class MoveAjust : public engine::Component {
public:
    engine::Ref<engine::Object> refObj, moveObj;

    static void describe(engine::Type<MoveAjust>& type);

private:
    void onFrame() override;
};

/// Nudges the main camera sideways until its own object is clear of the edge, and then switches that off.
class PositionAjust : public engine::Component {
private:
    void onFrame() override;
};
