#pragma once

#include "shell/actions_block.h"

/// The actions block in the shape that sends "Trigger" and a free message, each only to the listed objects.
struct MessageActions {
    ObjectList disableObjs, enableObjs, toggleObjs;
    bool sendTrigger = false;
    ObjectList triggerTargets;
    bool sendMsg = false;
    std::string stringMsg;
    std::string argument;
    ObjectList sendMsgTargets;

    static void describe(engine::Type<MessageActions>& type);
};

// An object that went off in the middle of its own block could not finish it. So these leave `spared` on, and tell
// whether `disableObjs` listed it; its owner then switches it off last.

/// Disables, enables, toggles, triggers, and sends the free message.
bool runSparing(const MessageActions& actions, const engine::Object& spared);
/// Enables, toggles, disables, triggers, and sends the custom message.
bool runSparing(const ActionsBlock& actions, const engine::Object& spared);

/// A component that acts on one of four cues: being switched on or off, "Trigger_Verb" and "triggerScript".
class Cued : public engine::Component {
public:
    bool runOnEnable = true;
    bool runOnDisable = false;  ///< When its object is switched off, not the component alone.
    bool runOnTrigger = false;
    bool runOnTriggerScript = false;

    void Trigger_Verb();
    void triggerScript();

    static void describe(engine::Type<Cued>& type);

protected:
    virtual void onCue() = 0;
    /// Calls a described operation now, or after `delay` seconds of game time when that is above 0.
    void callAfter(std::string_view operation, float delay);
    void onEnable() override;
};
