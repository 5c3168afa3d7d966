/*
 * Runs a block of actions for an object that may stand in its own disable list, and turns the cues
 * of `Cued` into a call of the subclass's `onCue`. Both `runSparing` forms skip that object and
 * report it, so the caller can switch it off last.
 */
#include "behaviours/wiring/scene_actions.h"

#include "engine/engine.h"

using namespace engine;

namespace {

bool switchOffSparing(const ObjectList& objects, const Object& spared) {
    for (const Ref<Object>& object : objects) {
        if (object != &spared) setShown(object, false);
    }
    return objects.contains(&spared);
}

}  // namespace

void MessageActions::describe(Type<MessageActions>& type) {
    using T = MessageActions;
    type.members<&T::disableObjs, &T::enableObjs, &T::toggleObjs, &T::sendTrigger, &T::triggerTargets, &T::sendMsg,
                 &T::stringMsg, &T::argument, &T::sendMsgTargets>();
}

// Disabling comes first here, so an object in both the disable and the enable list ends up on.
// Triggers go out after the switching.
bool runSparing(const MessageActions& actions, const Object& spared) {
    const bool listed = switchOffSparing(actions.disableObjs, spared);
    switchOn(actions.enableObjs);
    switchOver(actions.toggleObjs);
    if (actions.sendTrigger) sendToEach(actions.triggerTargets, "Trigger");
    if (actions.sendMsg) sendToEach(actions.sendMsgTargets, actions.stringMsg, actions.argument);
    return listed;
}

// Here disabling follows enabling, so an object in both lists ends up off, unless it is `spared`.
bool runSparing(const ActionsBlock& actions, const Object& spared) {
    using Step = ActionsBlock::Step;
    actions.run({Step::Enable, Step::Toggle});
    const bool listed = switchOffSparing(actions.disableObjs, spared);
    actions.run({Step::Trigger, Step::Custom});
    return listed;
}

void Cued::onEnable() {
    if (runOnEnable) onCue();
}

void Cued::Trigger_Verb() {
    if (runOnTrigger && enabled()) onCue();
}

void Cued::triggerScript() {
    if (runOnTriggerScript && enabled()) onCue();
}

// Both branches call by name, so the subclass must describe the operation. A zero or negative
// delay calls it at once.
void Cued::callAfter(std::string_view operation, float delay) {
    if (delay > 0) {
        callLater(operation, delay);
    } else {
        call(operation);
    }
}

void Cued::describe(Type<Cued>& type) {
    using T = Cued;
    type.members<&T::runOnEnable, &T::runOnDisable, &T::runOnTrigger, &T::runOnTriggerScript, &T::Trigger_Verb,
                 &T::triggerScript>();
}
