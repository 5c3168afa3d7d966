#pragma once

#include "behaviours/wiring/scene_actions.h"
#include "shell/cameras/smooth_move.h"

/// Eases `moveObj` onto a target, and acts once it is there. A factor of -1 snaps, and 0 holds still.
class ObjectMover : public SmoothMotion {
public:
    engine::Ref<engine::Object> moveObj;
    bool isMoving = true;
    bool clampRotateFactor = false;
    engine::Vec3 positionOffSet;  ///< Along the mover's own axes.
    bool disableOnComplete = false, runActionOnComplete = false;
    float translateGap = 0.025f;  ///< Metres from the target, without the offset, that count as there; below 0 any.
    float rotateAngle = 0.05f;    ///< Degrees, likewise.
    bool snapGap = false;         ///< Closes the last gap on arrival.

    bool hasFinished = false;
    float gap = 0, angle = 0;  ///< As last measured.

    /// Runs the actions.
    virtual void run() = 0;

    static void describe(engine::Type<ObjectMover>& type);

protected:
    enum class Pace { Wait, Jump, Ease };

    virtual engine::Object& target() { return object(); }
    virtual Pace pace() const { return smoothLook ? Pace::Ease : Pace::Jump; }
    virtual bool snapsRotation() const { return rotateFactor == snapFactor; }

private:
    void onEnable() override { hasFinished = false; }
    void onFrame() override;

    engine::Vec3 destination();
    void snap(bool position, bool rotation);
    void ease();
    bool measureArrival();
    void arrive();
};

/// Sits on the target, and heeds the state of the game.
class MoveObj : public ObjectMover {
public:
    using Actions = ActionsBlock;

    bool onlyIfMouseSmooth = false;  ///< Turns at once for a player who has switched mouse smoothing off.
    int overrideGameMode = -1;       ///< Rests in this mode.
    int onlyGameMode = -1;           ///< Rests in every other.
    Actions actions;

    void run() override;

    static void describe(engine::Type<MoveObj>& type);

private:
    Pace pace() const override;
    bool snapsRotation() const override;
};

/// Moves onto `toObj`, which is also what its arrival is measured against and switches off.
class MoveObject : public ObjectMover {
public:
    using Actions = MessageActions;

    engine::Ref<engine::Object> toObj;  ///< Its own object when empty.
    Actions actions;

    void run() override;

    static void describe(engine::Type<MoveObject>& type);

private:
    engine::Object& target() override;
};
