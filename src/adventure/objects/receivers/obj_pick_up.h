/*
 * Declares a component whose scene settings describe one bundle of effects and what may set it
 * off. Each verb method passes its own Receiver value to hear, which compares it with
 * modeReceiver, and Trigger_Verb takes texts from elsewhere. The fields from
 * gameModePreviousTrigger on are the state of a run, shared between run and its routines, and not
 * settings.
 */
#pragma once

#include "adventure/objects/actions/console_lines.h"
#include "shell/actions_block.h"
#include "shell/vocabulary.h"

/// Gives and takes items, speaks and switches objects when a verb or a trigger reaches it.
class ObjPickUp : public engine::Component {
public:
    // Trigger answers to texts given to Trigger_Verb but to none of the verb methods, and None
    // answers to nothing at all.
    enum class Receiver {
        None,
        All,
        Select,
        RightMouse,
        Combine,
        Look,
        Use,
        Pickup,
        Talk,
        Okay,
        Cancel,
        Trigger,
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
    int Obj_Num = 0;                                 ///< The item that it gives, when above 0.
    int runTimes = -1;                               ///< Runs left; -1 for any number.
    bool runOnEnable = false, runOnDisable = false;  ///< "onEnable" and "onDisable" in scene files.
    ObjectList disableObjs, enableObjs;              ///< The own object goes off only after the wait.
    engine::List<int> removeInvObjs, addInvObjs;
    bool invLastPage = true;
    bool sendTrigger = false;
    ObjectList triggerTargets;
    TextList singleMsgs;
    bool typeEffect = false;
    // Sets the game to Busy for the run and, when there are singleMsgs, until they are read. A run
    // from onEnable or onDisable doesn't hold the game.
    bool forceWait = false;
    int corFlash = Flash::None;
    engine::AudioClipRef actionSound;
    // 0 is a valid index; a negative one leaves the music alone.
    int musicIndex = -1;

    // Overwritten at the start of each run, and put back at its end.
    int gameModePreviousTrigger = Mode::Idle;
    bool isWaiting = false;
    bool waitForDisable = false;
    // True only during a run that onDisable caused, which must not set the game to Busy.
    bool onDisableEvent = false;

    void Trigger_Verb(const std::string& verb);
    void Select_Verb_Custom() { hear(Receiver::Select); }
    void RightMouse_Verb_Custom() { hear(Receiver::RightMouse); }
    void Combine_Custom() { hear(Receiver::Combine); }
    void Look_Verb_Custom() { hear(Receiver::Look); }
    void Use_Verb_Custom() { hear(Receiver::Use); }
    void Pickup_Verb_Custom() { hear(Receiver::Pickup); }
    void Talk_Verb_Custom() { hear(Receiver::Talk); }
    void Okay_Verb_Custom() { hear(Receiver::Okay); }
    void Cancel_Verb_Custom() { hear(Receiver::Cancel); }

    static void describe(engine::Type<ObjPickUp>& type);

private:
    void onEnable() override;
    void onDisable() override;

    void hear(Receiver verb);
    bool listensTo(const std::string& verb) const;
    void run(bool mayWait);
    void giveItems() const;
    void speak(bool mayWait);
    void flash(bool mayWait) const;
    engine::Routine waitForLines();
    engine::Routine finishLater();
};
