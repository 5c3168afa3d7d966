#pragma once

#include "adventure/objects/clicking/obj_game.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

class NPC_PF;

/// The settings and steps that `Obj_Action` and `Obj_Trigger` share. Each runs them in an order of its own.
class ActionSequence : public Approach, public LineStyle {
public:
    /// How many of `checkInv` must be carried. `DontHaveAll` means none of them.
    enum class InvMode { None, HaveOne, AtLeastOne, HaveAll, DontHaveAll };

    bool ignoreGameMode = true;  ///< The mode is not set back at the end, not even after `forceWait`.
    int runTimes = -1;           ///< Runs left; -1 for any number.
    TextList runOutMsgs;
    bool sendRunOutTrigger = false;
    ObjectList runOutTrigTargets;
    InvMode checkInvMode = InvMode::None;
    engine::List<int> checkInv;

    bool goBackToCamPos = false;
    engine::Ref<CameraPosition> startCamPos, endCamPos, lastCamPos;
    float waitSecsBefore = 0;
    bool waitForGameMode = false;
    bool waitForInventoryClose = false;  ///< Otherwise an open inventory is closed.
    bool waitConsoleMsg = false;

    bool navFade = true;
    engine::Ref<engine::Object> targetNav, enterPoint;  ///< The screen to move to at the end.
    int enterAct = 0;
    engine::AudioClipRef navSound;

    bool leftVerb = false, rightVerb = false;  ///< Change the clickable object's buttons.
    engine::Ref<Obj_Game> obj_Game;            ///< The object's own when empty.
    Obj_Game::RightVerbs LeftMouseTo{}, RightMouseTo{}, disableVerb{};

    bool callAgent = false;
    engine::Ref<engine::NavAgent> agent;  ///< On the object of an `NPC_PF`.
    bool waitAgent = false, agentStop = false, agentResumeNav = false, agentRestartNav = false;
    int agentAct = 0;
    int agentGoToWaypoint = -1;
    engine::Ref<engine::Object> agentlookTo, agentGoToPos, agentSetPos;

    ObjectList disableObjs, enableObjs, toggleObjs;  ///< The own object goes off only at the very end.
    engine::List<int> removeInvObjs, addInvObjs;
    bool invLastPage = false;
    int invAutoSelect = 0;

    bool sendTrigger = false;
    ObjectList triggerTargets;
    bool sendObjCustom = false;
    std::string runObjCustom = "triggerScript";
    std::string argument;
    ObjectList sendMsgCustom;
    bool callDialog = false;
    int Dialog_Num = 0;  ///< Below 0: that dialogue without its choices.

    engine::List<engine::Ref<engine::Animator>> animator;
    bool updateAnimOnEnable = false, disableAnim = false, toggleAnim = false, setTrueAnim = false, setFalseAnim = false;
    std::string boolString = "Flag";  ///< The animators' parameter.
    bool boolAnim = false;            ///< Its stored value.

    TextList singleMsgs;
    bool forceWait = false;  ///< Holds the game and the flash while the lines are read.
    bool waitForMsg = false;
    int corFlash = Flash::None;
    engine::AudioClipRef actionSound;
    int musicIndex = -1;

    bool waitForDisable = false;
    bool countRunTimes = false;  ///< The run that has started has yet to be counted.

    bool checkInventoryItens() const;
    void updateAnim();

    static void describe(engine::Type<ActionSequence>& type);

protected:
    void onEnable() override;
    void onArrival(bool goBack) override;
    virtual engine::Routine actionExecute(std::string verb) = 0;
    virtual void toggleFlag(engine::Animator& controller) = 0;

    /// False when `runTimes` is spent. A counted run takes the place of any that is under way.
    bool startCountedRun(const std::string& verb);
    void countRun();
    void showIfAny(const TextList& lines) const;

    engine::Routine waitUntilFree();
    engine::Routine waitPathLook();
    void showInventory() const;
    void playSounds() const;
    engine::Routine speak(bool forced);
    /// `paced` leaves a frame after each group of orders, and resets the character for its act.
    engine::Routine directCharacter(bool paced);
    void switchObjects(bool deferOwn);
    void setAnimationFlags();
    void changeVerbs();
    void goToEndCameras() const;
    /// With `afterAct`, a walker whose act has had its effect moment gives the game back when the act ends.
    engine::Routine giveGameBack(bool afterAct);
    void sendMessagesAndTalk();
    void moveToScreen(int mode);
    void switchSelfOffIfDue();

private:
    void shareFlag(engine::Animator& controller) const;
};
