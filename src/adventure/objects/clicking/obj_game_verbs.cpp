// What the verbs of a clickable object do.
#include "adventure/interface/dialogue/talk_control.h"
#include "adventure/objects/actions/verb_texts.h"
#include "adventure/objects/characters/player_pf.h"
#include "adventure/objects/clicking/interaction.h"
#include "adventure/objects/clicking/obj_game.h"
#include "adventure/objects/inventory/obj_control.h"
#include "adventure/objects/inventory/obj_data_base.h"
#include "engine/engine.h"
#include "shell/cameras/camera_position.h"
#include "shell/feedback/console_msg.h"
#include "shell/feedback/flash_color.h"
#include "shell/game/control_0.h"
#include "shell/game/gui_control.h"

using namespace engine;

namespace {

using Verb = Obj_Game::RightVerbs;

constexpr float lookLineTime = 5;
constexpr float verbLineTime = 3;

struct VerbMessages {
    const char* custom;
    const char* inspectWord;  ///< Null for a verb that cannot inspect.
};

// Select and the button verbs without a case share the default, whose null word makes Inspect do
// nothing for them.
VerbMessages messagesOf(Verb verb) {
    switch (verb) {
        case Verb::Look: return {"Look_Verb_Custom", "Look"};
        case Verb::Use: return {"Use_Verb_Custom", "Use"};
        case Verb::Combine: return {"Combine_Custom", "Look"};
        case Verb::Pickup: return {"Pickup_Verb_Custom", "Pickup"};
        case Verb::Talk: return {"Talk_Verb_Custom", "Talk"};
        case Verb::Okay: return {"Okay_Verb_Custom", "Okay"};
        case Verb::Cancel: return {"Cancel_Verb_Custom", "Cancel"};
        case Verb::LeftMouse: return {"LeftMouse_Verb_Custom", "LeftMouse"};
        case Verb::RightMouse: return {"RightMouse_Verb_Custom", "RightMouse"};
        default: return {"Select_Verb_Custom", nullptr};
    }
}

/// False when there is no text to show.
bool showText(const std::string& text, float seconds = verbLineTime, Typing typing = Typing::Off) {
    if (!text.empty()) showLine(text, seconds, typing);
    return !text.empty();
}

// The shared answer of Look and Use when the object table has no text for them.
void refuse() {
    Console_Msg::showMsg();
    Obj_Control::instance->Obj_Combine(Combination::Refuse);
}

}  // namespace

// The pointer leads into this object, so a write through it changes the mode. Combine gives null
// although it has a mode, so a mouse button set to it runs nothing in mouseClick.
Obj_Game::Verbs* Obj_Game::modeOf(RightVerbs verb) {
    switch (verb) {
        case Verb::Select: return &Select;
        case Verb::Look: return &Look;
        case Verb::Use: return &Use;
        case Verb::Pickup: return &Pickup;
        case Verb::Talk: return &Talk;
        case Verb::Okay: return &Okay;
        case Verb::Cancel: return &Cancel;
        default: return nullptr;
    }
}

Routine Obj_Game::mouseClick(bool left) {
    co_await nextFrame();
    // The camera goes back before the verb runs, because the verb may activate a camera of its
    // own, as showSingleMsg does.
    goBackCamPos();

    switch (const Verb verb = left ? LeftMouse : RightMouse) {
        case Verb::Select: redirectSelect(left); break;
        case Verb::Trigger: runInMode(Verbs::Trigger, verb); break;
        // Inspect has no word in messagesOf, so the button stands in for it and the receiver gets
        // "LeftMouse" or "RightMouse".
        case Verb::Inspect: runInMode(Verbs::Inspect, left ? Verb::LeftMouse : Verb::RightMouse); break;
        case Verb::Single: showSingleMsg(); break;
        case Verb::Dialog: callDialog(); break;
        case Verb::LeftMouse:
        // The message follows the setting, not the button pressed: a left button set to RightMouse
        // sends "RightMouse_Verb_Custom".
        case Verb::RightMouse: runInMode(Verbs::Custom, verb); break;
        case Verb::TriggerScript: sendMsgObjCustom(); break;
        default:
            // None and Combine have no mode here and are dropped, since runVerb dereferences the
            // mode unchecked.
            if (modeOf(verb)) runVerb(verb);
    }
}

void Obj_Game::redirectSelect(bool left) {
    if ((left ? LeftMouse : RightMouse) == Verb::Select) runVerb(Verb::Select);
}

void Obj_Game::Cancel_Verb() {
    goBackCamPos();
    runVerb(Verb::Cancel);
}

// Needs a verb for which modeOf is not null.
void Obj_Game::runVerb(RightVerbs verb) {
    // On the coin, the okay button stands for a click that would have selected.
    const bool standsForSelect = verb == Verb::Okay && Okay == Verbs::Custom && Select == Verbs::Custom &&
                                 LeftMouse == Verb::Select && verbCoinMode();
    // Both modes are Custom when the swap applies, so it changes only the message:
    // "Select_Verb_Custom" goes out in place of "Okay_Verb_Custom".
    runInMode(*modeOf(verb), standsForSelect ? Verb::Select : verb);
}

// The mode picks the action; the verb only supplies the message names and the built-in case.
// Single, Dialog and TriggerScript therefore do the same for every verb.
void Obj_Game::runInMode(Verbs mode, RightVerbs verb) {
    const VerbMessages messages = messagesOf(verb);
    switch (mode) {
        case Verbs::None: break;
        case Verbs::Active: runBuiltIn(verb); break;
        case Verbs::Custom: object().send(messages.custom, {}, Delivery::Required); break;
        case Verbs::Trigger: requireTrigger(object()); break;
        case Verbs::Inspect:
            if (messages.inspectWord) object().send("Inspect_Verb", messages.inspectWord, Delivery::Required);
            break;
        case Verbs::Single: showSingleMsg(); break;
        case Verbs::Dialog: callDialog(); break;
        case Verbs::TriggerScript: sendMsgObjCustom(); break;
    }
}

// Carries out a verb in Active mode from the object's row in the table. Select has no case, so an
// active Select does nothing here.
void Obj_Game::runBuiltIn(RightVerbs verb) {
    Obj_Control& control = *Obj_Control::instance;
    const ObjDataBase::Object_Class row = ObjDataBase::row(Obj_Num);
    switch (verb) {
        case Verb::Look:
            if (!showText(row.lookMsg, lookLineTime)) refuse();
            break;
        case Verb::Use:
            if (row.Use == VerbCode::Combine) {
                control.Obj_Combine(Combination::UseObject);
            } else if (!showText(row.useMsg, verbLineTime, Typing::On)) {
                refuse();
            }
            break;
        case Verb::Pickup:
            // With waitPickUp the routine walks up first and switches the object off itself;
            // otherwise both happen at once.
            if (waitPickUp) {
                start(waitForPickUp());
            } else {
                takeIntoInventory();
                object().setActive(false);
            }
            break;
        case Verb::Talk:
            if (row.Talk == VerbCode::Custom) {
                control.object().send(row.Talk_Custom, {}, Delivery::Required);
            } else if (row.Talk != VerbCode::Text || !showText(row.talkMsg, verbLineTime, Typing::On)) {
                Console_Msg::showMsg();
            }
            break;
        case Verb::Okay: control.deselectObj(!showText(row.okayMsg), true); break;
        case Verb::Cancel: {
            // showText both shows the line and reports whether there was one, so the result is
            // kept; a second call would show the line again.
            const bool silent = !showText(row.cancelMsg);
            control.deselectObj(silent, silent);
            break;
        }
        case Verb::Combine: control.Obj_Combine(Combination::Recipe); break;
        default: break;
    }
}

void Obj_Game::takeIntoInventory() {
    if (!showText(ObjDataBase::row(Obj_Num).pickMsg)) Console_Msg::showMsg();
    // Nothing checks for an item already held, so taking the same number twice lists it twice. The
    // item is added before the inventory turns to its last page.
    Obj_Control::inventory.push_back(Obj_Num);
    Obj_Control::instance->InvLastPage();
    Obj_Control::instance->deselectObj(false, false);
}

// Lets a walk already under way finish, then makes its own forced approach. The item is taken
// first, then the game mode and camera are restored, and the object is switched off last.
Routine Obj_Game::waitForPickUp() {
    while (waitingPathLook) co_await nextFrame();
    co_await nextFrame();
    co_await approach(true);
    // The flag is still set when another object became the target during the walk; the pickup is
    // then dropped and the object stays in the scene.
    if (waitingPathLook) co_return;

    takeIntoInventory();
    if (!triggerAct) {
        // Without an act the mode from before the approach returns at once; with one, the walker
        // is handed that mode to restore after the act.
        Control_0::gameMode = gameModePreviousTrigger;
    } else if (Player_PF* walker = Player_PF::inPlay()) {
        walker->restoreGameModeAfterAct(gameModePreviousTrigger);
    }
    goBackCamPos();
    object().setActive(false);
}

// Camera, flash and sound are each optional and start before the lines. With forceWait the camera
// goes back only after the lines are read, otherwise within this call.
void Obj_Game::showSingleMsg() {
    if (singleCamPos) singleCamPos->activateCamera();
    if (corFlash >= 0) Flash_Color::flash(corFlash);
    if (singleSnd) Gui_Control::instance->Play_Sound(singleSnd);
    show(singleMsgs);
    if (forceWait) {
        start(waitSingleMsgs());
    } else {
        goBackCamPos();
    }
}

Routine Obj_Game::waitSingleMsgs() {
    // Stores the old mode and sets Busy in one step, so that the mode put back afterwards is the
    // one found here and not a fixed Play.
    gameModePreviousWait = std::exchange(Control_0::gameMode, Mode::Busy);
    co_await Console_Msg::untilRead();
    Control_0::gameMode = gameModePreviousWait;
    goBackCamPos();
}

void Obj_Game::sendMsgObjCustom() {
    // With no receivers listed, the message name and argument go to sendCustomMessage instead.
    if (sendMsgCustom.empty()) sendCustomMessage(sendMsgCustom, runObjCustom, argument);
    for (const Ref<Object>& receiver : sendMsgCustom) {
        if (enableObjCustom) setShown(receiver, true);
        // Empty references in the list are passed over when sending.
        if (receiver) receiver->send(runObjCustom, argument);
    }
}

void Obj_Game::callDialog() {
    // The sign carries the choices and the size the dialogue: 7 runs dialogue 7 with choices, -7
    // the same one without, and the default -1 runs dialogue 1 without. 0 takes the table's number
    // and keeps the choices.
    const int number = Dialog_Num == 0 ? ObjDataBase::row(Obj_Num).Dialog_Num : std::abs(Dialog_Num);
    Talk_Control::instance->Obj_Talk(number, Dialog_Num >= 0, object());
}
