/*
 * Carries out prepared actions when an event arrives, a key or mouse button goes down, or an
 * animator flag changes. ActionEvents and KeyListener end in ActionRunner::run, while
 * KeyListenerTrigger sends its steps itself in a set order. PressWatch answers for both key
 * listeners whether a press happened in this frame. AnimListener polls its flag in a routine that
 * starts when it is enabled, and can also be set off through trigger.
 */
#include "behaviours/wiring/listeners.h"

#include "adventure/objects/inventory/obj_control.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "shell/feedback/gui_sound.h"
#include "shell/game/control_0.h"

using namespace engine;

void ActionRunner::run() {
    // A true result overwrites the stored disableOnComplete, so the choice also holds for later
    // runs: dontDisableThis set to true makes it false and keeps the object on.
    if (runSparing(actions, object())) disableOnComplete = !dontDisableThis;
    if (disableOnComplete) object().setActive(false);
}

void ActionRunner::describe(Type<ActionRunner>& type) {
    using T = ActionRunner;
    type.members<&T::actions, &T::disableOnComplete, &T::dontDisableThis, &T::run>();
}

void ActionEvents::receive(Receiver event) {
    if (modeReceiver == event) TriggerAction();
}

void ActionEvents::TriggerAction() {
    // None is refused here, so receive(Receiver::None) does nothing even though it matches an
    // unset modeReceiver.
    if (enabled() && modeReceiver != Receiver::None) run();
}

void ActionEvents::describe(Type<ActionEvents>& type) {
    using T = ActionEvents;
    type.base<ActionRunner>()
        .members<&T::modeReceiver, &T::Trigger, &T::TriggerA, &T::TriggerB, &T::animTrigger, &T::TriggerAction>();
}

bool PressWatch::pressedNow() const {
    if (std::any_of(keyPressed.begin(), keyPressed.end(), input::pressed)) return true;
    // None rules out the mouse altogether, even with anyMouseButton set.
    if (mousePressed == MouseButton::None) return false;
    auto went = [this](MouseButton button, Key key) {
        // With anyMouseButton the named button no longer matters: a listener set to LeftMouse also
        // answers a right click.
        return (anyMouseButton || mousePressed == button) && input::pressed(key);
    };
    return went(MouseButton::LeftMouse, Key::Mouse0) || went(MouseButton::RightMouse, Key::Mouse1) ||
           went(MouseButton::MiddleMouse, Key::Mouse2);
}

void PressWatch::describe(Type<PressWatch>& type) {
    using T = PressWatch;
    type.members<&T::isActive, &T::onlyDebugMode, &T::keyPressed, &T::mousePressed, &T::anyMouseButton>();
}

void KeyListener::onFrame() {
    if (!isActive || (onlyDebugMode && !input::held(Key::Delete))) return;
    if (pressedNow()) run();
}

void KeyListener::describe(Type<KeyListener>& type) {
    type.base<PressWatch>().base<ActionRunner>();
}

KeyListenerTrigger::KeyListenerTrigger() {
    runObjCustom = "triggerScript";
    sendTrigger = true;
}

void KeyListenerTrigger::onFrame() {
    if (!isActive || Control_0::gamePaused) return;
    if (onlyGameMode1 && Control_0::gameMode != Mode::Play) return;
    // Either the game's debug flag or a held Delete will do here, whereas KeyListener accepts just
    // the key.
    if (onlyDebugMode && !Control_0::instance->debug && !input::held(Key::Delete)) return;
    if (pressedNow()) sendTriggerEvent();
}

// The order matters to the receivers: objects are switched first, then the custom message goes
// out, and the triggers come last and meet the objects in their new state.
void KeyListenerTrigger::sendTriggerEvent() {
    if (doClickSnd) GuiSound::playClick();
    if (sendEDT) run({Step::Disable, Step::Enable, Step::Toggle});
    if (sendObjCustom && sendMsgCustom.empty()) {
        // Unlike other blocks, this one hands the object controller its argument too.
        Obj_Control::instance->object().send(runObjCustom, argument);
    } else {
        run({Step::Custom});
    }
    run({Step::Trigger});
}

void KeyListenerTrigger::describe(Type<KeyListenerTrigger>& type) {
    using T = KeyListenerTrigger;
    type.base<PressWatch>()
        .members<&T::onlyGameMode1, &T::doClickSnd, &T::sendEDT, &T::disableObjs, &T::enableObjs, &T::toggleObjs,
                 &T::sendObjCustom, &T::runObjCustom, &T::argument, &T::sendMsgCustom, &T::sendTrigger,
                 &T::triggerTargets, &T::sendTriggerEvent>();
}

void AnimListener::onWake() {
    if (!anim) anim = object().component<Animator>();
    if (!anim) return setEnabled(false);
    initialBoolAnim = lastBoolAnim = anim->getBool(boolString);
}

void AnimListener::onEnable() {
    if (!watchesFlag()) return;
    // Ending an earlier run first keeps two loops from answering the same change.
    stop("Listening");
    start("Listening", Listening());
}

Routine AnimListener::Listening() {
    isListening = allowRun = true;
    co_await nextFrame();
    while (isListening) {
        if (!watchesFlag()) isListening = false;
        // The test comes before the read, so a new value is answered one frame after it is seen.
        // Say the flag turns true in frame 10: readFlag stores it and raises allowRun, and
        // testFlag answers in frame 11. The answer lowers allowRun, which stays down until the
        // flag changes again.
        if (allowRun) testFlag();
        readFlag();
        co_await nextFrame();
    }
}

void AnimListener::testFlag() {
    // An answer to a change keeps the loop going unless runOnce is set. An answer to a plain true
    // or false ends it until the component is enabled again.
    if (runIfChange && boolAnim != lastBoolAnim) answerFlag(!runOnce);
    if (runIfTrue && boolAnim) answerFlag(false);
    if (runIfFalse && !boolAnim) answerFlag(false);
}

void AnimListener::answerFlag(bool keepListening) {
    allowRun = false;
    // The state is settled before the triggers run, since with runOnce they stop this routine and
    // switch the object off.
    lastBoolAnim = boolAnim;
    runTriggers();
    if (!keepListening) isListening = false;
}

void AnimListener::readFlag() {
    boolTemp = anim->getBool(boolString);
    if (boolTemp == boolAnim) return;
    lastBoolAnim = boolAnim;
    boolAnim = boolTemp;
    allowRun = true;
}

void AnimListener::trigger() {
    if (!runOnAnimTrigger || !object().activeInHierarchy()) return;
    // The loop ends too, so the flag is not answered after this call.
    isListening = false;
    runTriggers();
}

void AnimListener::runTriggers() {
    switchOn(enableObjs);
    // Switching off comes second, so an object in both lists ends up off.
    switchOff(disableObjs);
    if (sendTrigger) triggerEach(triggerTargets);
    if (runOnce) disableListener();
}

void AnimListener::disableListener() {
    stopAllRoutines();
    object().setActive(false);
}

void AnimListener::describe(Type<AnimListener>& type) {
    using T = AnimListener;
    type.members<&T::isListening, &T::anim, &T::runIfTrue, &T::runIfFalse, &T::runIfChange, &T::runOnAnimTrigger,
                 &T::runOnce, &T::boolString, &T::initialBoolAnim, &T::boolAnim, &T::lastBoolAnim, &T::enableObjs,
                 &T::disableObjs, &T::sendTrigger, &T::triggerTargets, &T::allowRun, &T::boolTemp, &T::trigger,
                 &T::runTriggers, &T::disableListener>();
}
