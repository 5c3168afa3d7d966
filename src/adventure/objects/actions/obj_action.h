#pragma once

#include "adventure/objects/actions/action_sequence.h"

struct ObjAction;

/// Runs a configured sequence when a verb, a trigger, a dialogue option, an animation or its own enabling calls for it.
class Obj_Action : public ActionSequence {
public:
    enum class Receiver {
        None,
        All,
        OnEnable,
        Select,
        Look,
        Use,
        Combine,
        Pickup,
        Talk,
        Okay,
        Cancel,
        Trigger,
        AnimTrigger,
        LeftMouse,
        RightMouse,
        talkTrigger1,
        talkTrigger2,
        talkTrigger3,
        talkTrigger4,
        talkTrigger5,
        talkTrigger6,
        talkTrigger7,
        talkTrigger8,
        talkTrigger9,
    };

    Receiver modeReceiver = Receiver::All;
    int Obj_Num = 0;  ///< Whose pick-up line a `Pickup` sequence shows.
    bool callSaveGame = false;
    bool mustHaveWeapon = false, mustNotHaveWeapon = false;
    bool onlyLockedCursor = false, onlyUnlockedCursor = false;
    TextList weaponMsgs;  ///< For when the weapon condition fails.
    bool sendWeaponTrigger = false;
    ObjectList runWeaponTrigTargets;
    engine::Ref<CameraPosition> waitCamPos;
    float waitSecsAfter = 0;
    engine::List<int> combineObjs;  ///< The items that may be used on it; any when empty.
    bool removeObjCombine = false;
    bool callResidual = false;  ///< Any other item gets a refusal.

    int objCombineA = 0;  ///< The item that was accepted last.
    bool onDisableEvent = false;
    static inline int gameModePreviousTrigger = Mode::Play;

    void Trigger_Verb(const std::string& verb);
    void Select_Verb_Custom() { hear(Receiver::Select); }
    void Look_Verb_Custom() { hear(Receiver::Look); }
    void Use_Verb_Custom() { hear(Receiver::Use); }
    void Pickup_Verb_Custom() { hear(Receiver::Pickup); }
    void Talk_Verb_Custom() { hear(Receiver::Talk); }
    void Okay_Verb_Custom() { hear(Receiver::Okay); }
    void Cancel_Verb_Custom() { hear(Receiver::Cancel); }
    void LeftMouse_Verb_Custom() { hear(Receiver::LeftMouse); }
    void RightMouse_Verb_Custom() { hear(Receiver::RightMouse); }
    void Combine_Custom();
    void animTrigger();

    ObjAction saveValues(ObjAction objSave) const;
    void loadValues(const ObjAction& objSave);

    static void describe(engine::Type<Obj_Action>& type);

private:
    void onEnable() override;
    int& rememberedMode() override { return gameModePreviousTrigger; }
    void becomeWalkersTarget() override;
    engine::Routine actionExecute(std::string verb) override;
    void toggleFlag(engine::Animator& controller) override;

    void hear(Receiver verb);
    bool listensTo(const std::string& verb) const;
    bool weaponFits() const;
    bool cursorFits() const;
    bool forcesWait() const { return forceWait && !onDisableEvent; }
    engine::Routine approach();
    engine::Routine saveQuietly();
    void changeInventory(const std::string& verb);
};

/// What a save keeps of an action sequence.
struct ObjAction {
    Obj_Action::Receiver modeReceiver = Obj_Action::Receiver::All;
    int Obj_Num = 0;
    int runTimes = -1;
    bool leftVerb = false, rightVerb = false;
    Obj_Game::RightVerbs LeftMouseTo{}, RightMouseTo{}, disableVerb{};
    bool boolAnim = false;

    static void describe(engine::Type<ObjAction>& type);
};

/// Sets the run counts of an object's action sequences. Unlimited ones stay so.
class SetRunTimes : public engine::Component {
public:
    engine::Ref<engine::Object> GameObj;  ///< The own object when empty.

    void runTimes(int addRunTimes);  ///< Replaces the counts.

    static void describe(engine::Type<SetRunTimes>& type);
};
