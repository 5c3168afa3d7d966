#pragma once

#include "adventure/objects/actions/console_lines.h"
#include "engine/render/renderer.h"
#include "shell/actions_block.h"
#include "shell/vocabulary.h"

/// A short fixed sequence that runs when the component is enabled or disabled.
class ObjTriggerOld : public engine::Component {
public:
    int repeat = -1;  ///< Runs left; -1 for any number.
    bool sendTrigger = false;
    bool runOnEnable = false, runOnDisable = false;  ///< "onEnable" and "onDisable" in scene files.
    ObjectList triggerTargets;
    TextList triggerMsgs;
    bool typeEffect = false;
    bool forceWait = false;
    int corFlash = Flash::None;
    ObjectList disableObjs, enableObjs;
    engine::AudioClipRef triggerSound;
    int musicIndex = -1;

    void executeTrigger();

    static void describe(engine::Type<ObjTriggerOld>& type);

private:
    void onEnable() override;
    void onDisable() override;

    /// Nothing could end a wait on an object that is switched off.
    bool canWait() const { return forceWait && object().activeInHierarchy(); }
    void showSingleMsg();
    engine::Routine waitMsgs();
    engine::Routine waitDisable() { return switchOffInPlay(object()); }
};

/// Runs its actions when a renderer comes into a camera's view, or leaves it.
class Obj_Visible : public engine::Component {
public:
    using Actions = ActionsBlock;

    bool isActive = true;
    bool runOnVisible = false, runOnInvisible = false;
    engine::Ref<engine::Renderer> rendererObj, skinnedRendererObj;
    engine::Ref<engine::Object> positionObj;  ///< Where the distance is measured to; the own object when empty.
    float distance = 0;
    bool insideDistance = false, outsideDistance = false;  ///< Watches only on that side of `distance`.
    bool disableOnComplete = false;
    Actions actions;

    float currentDistance = 0;
    bool lastIsVisible = false;  ///< At the last run.
    bool firstTime = true;       ///< The next look runs on either visibility.
    int waitFrame = 1;

    void run();

    static void describe(engine::Type<Obj_Visible>& type);

private:
    void onWake() override;
    void onEnable() override;
    void onStart() override;
    void onFrame() override;

    bool withinGate();
    void runIfNow(bool visible);
};
