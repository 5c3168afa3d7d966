#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

class CameraPosition;

using ObjectList = engine::List<engine::Ref<engine::Object>>;

// The steps that the game's configurable actions are made of. Entries whose object has gone are skipped.
void switchOn(const ObjectList& objects);
void switchOff(const ObjectList& objects);
void switchOver(const ObjectList& objects);
/// No receiver is required, and an empty name sends nothing.
void sendToEach(const ObjectList& objects, const std::string& message, const engine::Value& argument = {});
/// "Trigger_Verb" with "Trigger".
void triggerEach(const ObjectList& objects);
/// With an empty list the object controller's object gets the message instead, without the argument.
void sendCustomMessage(const ObjectList& objects, const std::string& message, const engine::Value& argument);

/// Switches an object that a scene may have left out.
void setShown(const engine::Ref<engine::Object>& object, bool shown);
/// Whether it exists and is active in the hierarchy.
bool isShown(const engine::Ref<engine::Object>& object);

/// What a component does when its moment comes. Each owner runs the steps in an order of its own.
struct ActionsBlock {
    enum class Step { Sound, Enable, Toggle, Disable, Trigger, Custom, Camera };

    ObjectList disableObjs, enableObjs, toggleObjs;
    bool sendTrigger = false;
    ObjectList triggerTargets;
    bool sendObjCustom = false;
    std::string runObjCustom;  ///< The name of the custom message.
    std::string argument;
    ObjectList sendMsgCustom;
    bool goToCamera = false;
    engine::Ref<CameraPosition> activateCamera;
    engine::AudioClipRef actionSound;

    void run(std::initializer_list<Step> steps) const;

    static void describe(engine::Type<ActionsBlock>& type);
};
