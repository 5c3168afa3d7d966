#pragma once

#include "adventure/objects/actions/action_sequence.h"
#include "engine/physics/listeners.h"

/// What a save keeps of a trigger volume.
struct ObjTrigger {
    std::string tagString = "Player";
    int runTimes = -1, enterRunTimes = -1, exitRunTimes = -1;
    bool enterTrigger = false, exitTrigger = false, receiveTrigger = false;
    bool enterDisable = false, exitDisable = false;
    bool leftVerb = false, rightVerb = false;
    Obj_Game::RightVerbs LeftMouseTo{}, RightMouseTo{}, disableVerb{};
    bool boolAnim = false;

    static void describe(engine::Type<ObjTrigger>& type);
};

/// Runs a configured sequence when a tagged collider enters or leaves its volume, or when it is triggered. Each of the
/// three has a run count of its own.
class Obj_Trigger : public ActionSequence, public engine::TriggerListener {
public:
    std::string tagString = "Player";
    int enterRunTimes = -1, exitRunTimes = -1;
    bool enterTrigger = false, exitTrigger = false, receiveTrigger = false;
    bool enterDisable = false, exitDisable = false;  ///< Finding the count spent switches the object off.
    ObjectList enterTriggerTargets, exitTriggerTargets;
    TextList enterRunOutMsgs, exitRunOutMsgs;

    static inline int gameModePreviousTrigger = Mode::Idle;

    void Trigger_Verb(const std::string& verb);

    ObjTrigger saveValues(ObjTrigger objSave = {}) const;
    void loadValues(const ObjTrigger& objSave);

    static void describe(engine::Type<Obj_Trigger>& type);

private:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    int& rememberedMode() override { return gameModePreviousTrigger; }
    void becomeWalkersTarget() override;
    engine::Routine actionExecute(std::string verb) override;
    void toggleFlag(engine::Animator& controller) override;

    bool ready() const;
    void cross(bool entering);
    engine::Routine runOut(bool entering);
    void triggerTargetsOf(const std::string& verb) const;
    void settleCamera() const;
};
