#pragma once

#include "shell/cameras/smooth_move.h"

/// Moves its own object after another.
class Follower : public SmoothMover {
public:
    engine::Ref<engine::Object> followMe;
    bool translation = true;
    bool rotation = true;
    bool isFollowing = false;

    static void describe(engine::Type<Follower>& type);

protected:
    void jumpToTarget();
};

/// Follows smoothly along the chosen world axes only.
class FollowObj : public Follower {
public:
    bool axisX = true, axisY = true, axisZ = false;

    static void describe(engine::Type<FollowObj>& type);

private:
    void onFrame() override;
};

/// Follows in full, or sideways only, as a camera does in a wide room.
class FollowGameObj : public Follower {
public:
    bool onlyX = false;
    float deadZoneX = 0;     ///< It follows once the target is within this fraction of the view's edge.
    float aheadFactor = 20;  ///< How far it then runs on.
    bool limitX = false;
    float min_X = 0, max_X = 0;  ///< Of its local x.

    engine::Vec3 lastPos;  ///< What it drifts towards between pushes.
    float initialY = 0, initialZ = 0;

    void refreshInitialPosition();

    static void describe(engine::Type<FollowGameObj>& type);

private:
    void onStart() override { refreshInitialPosition(); }
    void onFrame() override;

    float targetX() const { return followMe->position().x + cameraOffSet.x; }
    void placeAt(float x);
    void slideTowards(float x);
    void followSideways();
    void followPastDeadZone();
    void followWithinLimits();
    void followInFull();
};
