#pragma once

#include "behaviours/wiring/scene_actions.h"
#include "engine/input/key.h"

namespace engine {
class Animator;
}

/// A component whose only job is to run its actions.
class ActionRunner : public engine::Component {
public:
    using Actions = MessageActions;

    Actions actions;
    bool disableOnComplete = false;
    bool dontDisableThis = false;  ///< Stays on although `disableObjs` lists it.

    void run();

    static void describe(engine::Type<ActionRunner>& type);
};

/// Runs its actions on being enabled, on a message or on an animation event.
class ActionEvents : public ActionRunner {
public:
    enum class Receiver { None, All, WhenEnabled, Trigger, TriggerA, TriggerB, AnimTrigger };

    Receiver modeReceiver = Receiver::All;  ///< `All` answers `TriggerAction` alone.

    void Trigger() { receive(Receiver::Trigger); }
    void TriggerA() { receive(Receiver::TriggerA); }
    void TriggerB() { receive(Receiver::TriggerB); }
    void animTrigger() { receive(Receiver::AnimTrigger); }
    void TriggerAction();

    static void describe(engine::Type<ActionEvents>& type);

private:
    void onEnable() override { receive(Receiver::WhenEnabled); }
    void receive(Receiver event);
};

/// The keys and the mouse button that a listener waits for.
struct PressWatch {
    enum class MouseButton { None, LeftMouse, MiddleMouse, RightMouse };

    bool isActive = true;
    bool onlyDebugMode = false;  ///< Only while Delete is held.
    engine::List<engine::Key> keyPressed;
    MouseButton mousePressed = MouseButton::None;
    bool anyMouseButton = false;  ///< Counts only when `mousePressed` names a button.

    /// Whether one of them went down in this frame.
    bool pressedNow() const;

    static void describe(engine::Type<PressWatch>& type);
};

/// Runs its actions on a press, in any state of the game.
class KeyListener : public ActionRunner, public PressWatch {
public:
    static void describe(engine::Type<KeyListener>& type);

private:
    void onFrame() override;
};

/// Triggers adventure objects on a press, while the game is not paused.
class KeyListenerTrigger : public engine::Component, public PressWatch, public ActionsBlock {
public:
    KeyListenerTrigger();

    bool onlyGameMode1 = false;
    bool doClickSnd = false;
    bool sendEDT = false;  ///< Uses the three lists to enable, disable and toggle.

    void sendTriggerEvent();

    static void describe(engine::Type<KeyListenerTrigger>& type);

private:
    void onFrame() override;
};

/// Acts when a flag of an animator changes, or on the animation event "trigger".
class AnimListener : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;          ///< The object's own when empty.
    bool runIfTrue = false, runIfFalse = false;  ///< Once, until it is enabled again.
    bool runIfChange = false;
    bool runOnAnimTrigger = false;
    bool runOnce = false;  ///< Switches its object off afterwards.
    std::string boolString = "Flag";
    ObjectList enableObjs, disableObjs;
    bool sendTrigger = false;
    ObjectList triggerTargets;

    bool isListening = false;
    bool initialBoolAnim = false, boolAnim = false, lastBoolAnim = false;
    bool allowRun = true;
    bool boolTemp = false;  ///< The value that was read last.

    void trigger();
    void runTriggers();
    void disableListener();

    static void describe(engine::Type<AnimListener>& type);

private:
    void onWake() override;
    void onEnable() override;
    engine::Routine Listening();
    bool watchesFlag() const { return runIfTrue || runIfFalse || runIfChange; }
    void testFlag();
    void answerFlag(bool keepListening);
    void readFlag();
};
