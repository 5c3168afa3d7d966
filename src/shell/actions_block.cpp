/*
 * Switches lists of objects, sends them messages, and runs both as steps of a configurable action.
 * ActionsBlock::run takes the steps in the order its caller gives; sound, messages and camera need
 * their flag or reference set, while the switching steps go by their lists alone.
 */
#include "shell/actions_block.h"

#include "adventure/objects/inventory/obj_control.h"
#include "engine/engine.h"
#include "shell/cameras/camera_position.h"
#include "shell/game/gui_control.h"

using namespace engine;

void switchOn(const ObjectList& objects) {
    for (const Ref<Object>& object : objects) setShown(object, true);
}

void switchOff(const ObjectList& objects) {
    for (const Ref<Object>& object : objects) setShown(object, false);
}

void switchOver(const ObjectList& objects) {
    // The object is tested here too, because its state is read before setShown can skip an empty
    // entry.
    for (const Ref<Object>& object : objects) setShown(object, object && !object->active());
}

void sendToEach(const ObjectList& objects, const std::string& message, const Value& argument) {
    for (const Ref<Object>& object : objects) {
        if (object) object->send(message, argument);
    }
}

void triggerEach(const ObjectList& objects) {
    sendToEach(objects, "Trigger_Verb", "Trigger");
}

void sendCustomMessage(const ObjectList& objects, const std::string& message, const Value& argument) {
    // The loop below then has nothing to go through, so the message goes out once.
    if (objects.empty()) Obj_Control::instance->object().send(message);
    sendToEach(objects, message, argument);
}

void setShown(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

bool isShown(const Ref<Object>& object) {
    // An object switched on below an inactive parent counts as not shown.
    return object && object->activeInHierarchy();
}

void ActionsBlock::run(std::initializer_list<Step> steps) const {
    // Order matters: with Enable before Disable, an object in both lists ends up off.
    for (Step step : steps) {
        switch (step) {
            case Step::Sound:
                if (actionSound) Gui_Control::instance->Play_Sound(actionSound);
                break;
            case Step::Enable: switchOn(enableObjs); break;
            case Step::Toggle: switchOver(toggleObjs); break;
            case Step::Disable: switchOff(disableObjs); break;
            case Step::Trigger:
                if (sendTrigger) triggerEach(triggerTargets);
                break;
            case Step::Custom:
                // Here sendMsgCustom holds the receivers and runObjCustom the message.
                if (sendObjCustom) sendCustomMessage(sendMsgCustom, runObjCustom, argument);
                break;
            case Step::Camera:
                if (goToCamera && activateCamera) activateCamera->switchOnAndActivate();
                break;
        }
    }
}

void ActionsBlock::describe(Type<ActionsBlock>& type) {
    using T = ActionsBlock;
    type.members<&T::disableObjs, &T::enableObjs, &T::toggleObjs, &T::sendTrigger, &T::triggerTargets,
                 &T::sendObjCustom, &T::runObjCustom, &T::argument, &T::sendMsgCustom, &T::goToCamera,
                 &T::activateCamera, &T::actionSound>();
}
