#pragma once

#include "shell/actions_block.h"
#include "shell/cameras/smooth_move.h"

/// What a save keeps of a camera spot.
struct CamPos {
    bool attachCam = false;

    static void describe(engine::Type<CamPos>& type);
};

/// A place for the main camera. One spot is current at a time, and brings the camera onto itself in every frame.
class CameraPosition : public SmoothMover {
public:
    engine::Ref<engine::Object> mainCamera;  ///< The main camera's object when empty.
    bool dontDisableThis = true;             ///< On hand-over it only lets go, and its object stays on.
    bool attachCam = true;
    bool goBackOnDisable = false;
    bool customSettings = false;  ///< Sets its own projection from the next two.
    bool useOrthographic = false;
    float fovSize = 0;
    bool onlyIfMouseSmooth = false;
    bool clampRotateFactor = false;
    int overrideGameMode = -1;  ///< It rests in this mode.
    int onlyGameMode = -1;      ///< It works in this mode only.

    // Arrival is noticed only by a smooth spot that runs its actions or disables itself.
    bool goToCamOnComplete = false;
    engine::Ref<CameraPosition> goToCamera;
    bool disableOnComplete = false;
    bool runActionOnComplete = false;
    float translateGap = 0.025f;  ///< Metres; below 0 the distance does not matter.
    float rotateAngle = 0.05f;    ///< Degrees; below 0 the angle does not matter.
    ActionsBlock actions;

    float gap = 0, angle = 0;  ///< As last measured.
    bool hasFinished = false;

    void activateCamera();
    void switchOnAndActivate();
    void disableCamera();
    void run();

    CamPos saveValues(CamPos objSave = {}) const;
    void loadValues(const CamPos& objSave) { attachCam = objSave.attachCam; }

    static void describe(engine::Type<CameraPosition>& type);

private:
    void onEnable() override;
    void onDisable() override { letGo(); }
    void onLateFrame() override;

    bool isCurrent() const;
    engine::Object& camera();
    void letGo();
    void moveCamera();
    void checkArrival();
};

/// Settings for a camera that follows a head. It moves nothing itself.
class EditorCamera : public SmoothMover {
public:
    engine::Ref<engine::Object> mainCamera;  ///< The main camera's object when empty.
    bool attachMainCamera = false;
    int overrideGameMode = 2;  ///< It rests in this mode.

    static void describe(engine::Type<EditorCamera>& type);

private:
    void onStart() override;
};

/// Brings the main camera onto its object.
class HeadCamera : public EditorCamera {
public:
    static void describe(engine::Type<HeadCamera>& type);

private:
    void onFrame() override;
};
