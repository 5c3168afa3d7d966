// From a press, a key or a drop to the moment at which a verb runs.
#include "adventure/objects/clicking/obj_game.h"

#include "adventure/interface/screens/nav_level.h"
#include "adventure/objects/clicking/interaction.h"
#include "adventure/objects/inventory/obj_control.h"
#include "adventure/objects/inventory/obj_data_base.h"
#include "adventure/objects/records.h"
#include "engine/engine.h"
#include "shell/cameras/cam_control.h"
#include "shell/cameras/camera_position.h"
#include "shell/feedback/console_msg.h"
#include "shell/game/control_0.h"
#include "shell/settings/inputs.h"
#include "shell/settings/settings_control.h"

using namespace engine;

namespace {

constexpr float selectionLineTime = 7;

struct Warning {
    int code;
    const char* english;

    void show(bool translated) const { Console_Msg::showMsg(translated ? StringDataBase::getString(code) : english); }
};
constexpr Warning tooFarToClick{3, "It's too far..."};
constexpr Warning tooFarToDrop{4, "I should get closer..."};

/// A button that the player has rebound to something else no longer clicks.
bool isMapped(PointerButton button) {
    if (button == PointerButton::Left) return Inputs::mouseLeft == Key::Mouse0;
    // Buttons other than left and right count as mapped.
    return button != PointerButton::Right || Inputs::mouseRight == Key::Mouse1;
}

/// In first person a finger that travels is looking around, whatever it began and ended on.
bool turnedTheView(const PointerEvent& event) {
    // A finger pressed at (100, 100) and lifted at (115, 100) has moved 15 and still taps; lifted
    // at (130, 100) it has moved 30 and turned the view.
    constexpr float longestTap = 20;  // Pixels.
    return SettingsControl::android && Nav_Level::playerType == PlayerType::FirstPerson &&
           glm::distance(event.position, event.pressPosition) > longestTap;
}

}  // namespace

bool Obj_Game::allowedInteraction() const {
    return interactionAllowed(unlockedCursor, inactiveWeapon);
}

void Obj_Game::onPointerPress(PointerEvent& event) {
    if (!isMapped(event.button) || !allowedInteraction()) return;
    // The right button also skips a line, and must not start the same line again.
    const bool skipsLine = event.button == PointerButton::Right && lastObjGame == this && Console_Msg::isShowingMsg();
    // Decided at the press and read by takesClick at the click, so a press made outside Play mode
    // does not count even if the mode has changed by the release.
    passClick = Control_0::gameMode == Mode::Play && !skipsLine;
    lastObjGame = this;
}

// A button without a verb is not taken. With the verb coin the object also needs a Select verb,
// since the coin opens from there.
bool Obj_Game::takesClick(PointerButton button) const {
    if (!isMapped(button) || !allowedInteraction() || !passClick) return false;
    if (!Control_0::GameMode() || Control_0::gameMode == Mode::Dialogue) return false;

    const bool hasLeft = LeftMouse != RightVerbs::None, hasRight = RightMouse != RightVerbs::None;
    if ((button == PointerButton::Left && !hasLeft) || (button == PointerButton::Right && !hasRight)) return false;
    return !verbCoinMode() || (Select != Verbs::None && (hasLeft || hasRight));
}

void Obj_Game::onPointerClick(PointerEvent& event) {
    if (!takesClick(event.button) || turnedTheView(event)) return;
    // Comes before the range check, so even a click from too far away replaces the earlier target,
    // and an approach still under way for another object gives up.
    becomeTarget();

    alcance = withinClickRange();
    if (!alcance) {
        warnOutOfRange();
        Obj_Control::instance->deselectObj(false, false);
        return;
    }
    // Noted before the approach, which may activate waitCamPos or selectCamPos and so change the
    // current position.
    if (goBackToCamPos) lastCamPos = Cam_Control::currentCameraPosition;
    offerVerbs();

    if (event.button == PointerButton::Left) {
        if (!SettingsControl::android || Select != Verbs::None) start("selectLeft", selectLeft());
    } else if (event.button == PointerButton::Right && !SettingsControl::android) {
        start("selectRight", selectRight());
    }
}

// Unlike a click, a key that is pressed out of range leaves the present target alone, because the
// range is checked first.
void Obj_Game::keyPress(bool left) {
    alcance = withinClickRange();
    if (!alcance) {
        warnOutOfRange();
        return;
    }
    becomeTarget();
    left ? start("selectLeft", selectLeft()) : start("selectRight", selectRight());
}

void Obj_Game::onDrop(PointerEvent&) {
    updateLabelVerb();
    if (Combine == Verbs::None) {
        Obj_Control::instance->deselectObj(true, false);
        return;
    }
    // Zero means that no item is being combined, so there is nothing to drop.
    if (Obj_Control::Obj_Combine_A == 0) return;

    alcance = withinClickRange();
    if (alcance) {
        becomeTarget();
        // The item is handed over by value, for the static field may change during the approach;
        // combineOnDrop writes it back before the verb runs.
        start("combineOnDrop", combineOnDrop(Obj_Control::Obj_Combine_A));
    } else if (warnTooFar) {
        tooFarToDrop.show(useStringDataBase);
    }
}

// A distance of 0 sets no limit. With 3, an object exactly 3 away is in reach and one at 3.1 is
// not.
float Obj_Game::reach() const {
    return minDistance == 0 ? infinity : minDistance;
}

bool Obj_Game::withinClickRange() const {
    // An object that the walker goes to first can be clicked from any distance.
    return waitPath || distanceFromCamera(object()) <= reach();
}

void Obj_Game::warnOutOfRange() const {
    if (!warnTooFar) return;
    if (warnMsgs.empty()) {
        tooFarToClick.show(useStringDataBase);
    } else {
        LineStyle{.useStringDataBase = useStringDataBase}.show(warnMsgs);
    }
}

void Obj_Game::becomeTarget() {
    Obj_Control::clearTargetObj(true);
    Obj_Control::setTargetObj(this);
}

bool Obj_Game::superseded() const {
    // Objects are compared, not components, so a target on the same object does not count as a
    // change. An empty target does.
    return !Obj_Control::targetObj || &Obj_Control::targetObj->object() != &object();
}

void Obj_Game::offerVerbs() {
    select = Select != Verbs::None;
    look = Look != Verbs::None;
    use = Use != Verbs::None;
    pickUp = Pickup != Verbs::None;
    talk = Talk != Verbs::None;
    okay = Okay != Verbs::None;
    cancel = Cancel != Verbs::None;
}

/// A forced wait is the pick-up's: it always walks and turns, and plays the pick-up act.
Routine Obj_Game::waitPathLook(bool force) {
    if (waitCamPos) waitCamPos->activateCamera();
    // The number 0 stands for no act: the plan then has act false, and the walk and the turn still
    // follow their own switches.
    const int act = force ? waitPickUpAct : waitAct;
    const Plan plan{
        .walk = waitPath || force, .turn = waitLook || force, .act = act != 0, .actNumber = act, .clicked = true};
    co_await bringPlayer(plan);
}

// Ends when the wait is over or another target has taken over. Callers must then test
// waitingPathLook: if it is still true the approach was superseded, and they return without
// running the verb.
Routine Obj_Game::approach(bool force) {
    beginWait(waitPathLook(force));
    while (waitingPathLook && !superseded()) co_await nextFrame();
}

void Obj_Game::becomeWalkersTarget() {
    Obj_Control::setTargetObj(this);
}

void Obj_Game::onArrival(bool goBack) {
    // The mode from before the approach comes back when the walker is sent back or an act's
    // trigger has come.
    if (goBack || triggerAct) Control_0::gameMode = gameModePreviousTrigger;
    goBackCamPos();
}

void Obj_Game::actTrigger(int act) {
    Approach::actTrigger(act);
    // A negative waitPickUpAct marks the act's trigger as what hands the mode back in onArrival;
    // with 0 or above the flag is left alone.
    if (waitPickUpAct < 0) triggerAct = true;
}

Routine Obj_Game::selectLeft() {
    co_await approach(false);
    if (waitingPathLook) co_return;
    goSelectCamPos();

    Obj_Control& control = *Obj_Control::instance;
    // Select set to Active has a coin by itself, and Custom has one only if Okay is Custom too.
    const bool hasCoin = Select == Verbs::Active || (Select == Verbs::Custom && Okay == Verbs::Custom);
    const bool selects = LeftMouse == RightVerbs::Select || control.useVerbCoin;
    if ((selects && Select == Verbs::Active) || (Control_0::android && hasCoin)) showSelectionLine();

    // With a coin the verb is chosen there, so the routine ends after the selection and no mouse
    // verb is started.
    if (verbCoinMode() && hasCoin) {
        control.selectObj(object(), Obj_Num, true, autoDeselect);
        co_return;
    }
    // In coin mode an object without a coin gets here: it is selected only if Select is Custom,
    // but its left verb is started in either case.
    if (!verbCoinMode() || Select == Verbs::Custom) control.selectObj(object(), Obj_Num, false, autoDeselect);
    start("leftMouseClick", mouseClick(true));
}

Routine Obj_Game::selectRight() {
    co_await approach(false);
    if (waitingPathLook) co_return;
    goSelectCamPos();

    // The right button opens the coin only if its verb is Select and Select is Active. The object
    // is selected and the right verb started even when it does not.
    const bool opensCoin = RightMouse == RightVerbs::Select && Select == Verbs::Active;
    if (opensCoin) showSelectionLine();
    Obj_Control::instance->selectObj(object(), Obj_Num, opensCoin, autoDeselect);
    start("rightMouseClick", mouseClick(false));
}

Routine Obj_Game::combineOnDrop(int item) {
    co_await approach(false);
    if (waitingPathLook) co_return;

    // The pair is set only now, after the approach, so a superseded drop leaves these fields
    // untouched.
    Obj_Control::Obj_Combine_A = item;
    Obj_Control::Obj_Combine_B = Obj_Num;
    Obj_Control::Obj_Combined = object();
    Obj_Control::Obj_Inventory = false;
    // A Single combination drops the selection before its verb starts; the other kinds go on with
    // the item still selected.
    if (Combine == Verbs::Single) Obj_Control::instance->deselectObj(true, false);
    runInMode(Combine, RightVerbs::Combine);
}

void Obj_Game::showSelectionLine() const {
    showLine(nameSelect ? object().name : ObjDataBase::row(Obj_Num).selectMsg, selectionLineTime);
}

void Obj_Game::goSelectCamPos() {
    if (selectCamPos) selectCamPos->activateCamera();
}

void Obj_Game::goBackCamPos() {
    // Needs both the switch and a remembered position, which onPointerClick notes; an object
    // reached only by key or drop may have none.
    if (goBackToCamPos && lastCamPos) lastCamPos->activateCamera();
}

ObjGame Obj_Game::saveValues(ObjGame objSave) const {
    return filledFrom(*this, std::move(objSave));
}

void Obj_Game::loadValues(const ObjGame& objSave) {
    restoreFrom(objSave, *this);
}

namespace {

/// The fields that the component and its record share, in the record's order.
template <class T>
void describeSaved(Type<T>& type) {
    // Run for both the component and the record, so a field named here must exist in both under
    // the same name, or this does not compile.
    type.template members<&T::Obj_Num, &T::Dialog_Num, &T::minDistance, &T::autoDeselect, &T::warnTooFar,
                          &T::warnMsgs>();
    if constexpr (std::is_same_v<T, ObjGame>) type.template members<&T::waitPath>();
    type.template members<&T::nameSelect, &T::showLabelVerb, &T::alcance, &T::select, &T::look, &T::use, &T::combine,
                          &T::pickUp, &T::talk, &T::okay, &T::cancel, &T::LeftMouse, &T::RightMouse, &T::Select,
                          &T::Look, &T::Use, &T::Combine, &T::Pickup, &T::Talk, &T::Okay, &T::Cancel, &T::runObjCustom,
                          &T::singleMsgs, &T::forceWait, &T::typeEffect, &T::corFlash, &T::gameModePreviousWait>();
}

}  // namespace

void Obj_Game::describe(Type<Obj_Game>& type) {
    using T = Obj_Game;
    type.base<Approach>();
    describeSaved(type);
    // Members of the component alone. Adding a field here describes it but does not add it to the
    // record.
    type.members<&T::goBackToCamPos, &T::waitCamPos, &T::selectCamPos, &T::singleCamPos, &T::lastCamPos, &T::waitPickUp,
                 &T::waitPickUpAct, &T::leftVerb, &T::rightVerb, &T::argument, &T::enableObjCustom, &T::sendMsgCustom,
                 &T::singleSnd, &T::useStringDataBase, &T::useSplitMode, &T::narrator, &T::unlockedCursor,
                 &T::inactiveWeapon, &T::gameModePreviousTrigger, &T::passClick, &T::lastObjGame, &T::waitPathLook>();
    type.members<&T::allowedInteraction, &T::keyPress, &T::Look_Verb, &T::Use_Verb, &T::Pickup_Verb, &T::Talk_Verb,
                 &T::Okay_Verb, &T::Cancel_Verb, &T::redirectSelect, &T::showSingleMsg, &T::sendMsgObjCustom,
                 &T::callDialog, &T::goSelectCamPos, &T::goBackCamPos, &T::updateLabelVerb>();
}

void ObjGame::describe(Type<ObjGame>& type) {
    describeSaved(type);
}
