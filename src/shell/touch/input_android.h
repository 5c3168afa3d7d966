#pragma once

#include "shell/touch/touch_control.h"

namespace engine {
struct Touch;
}

/// What the on-screen touch controls say. The weapon, the player and the inventory read it beside their key slots.
/// As a component it is the knob of a stick, whose parent is the stick's frame, or a pad that reads swipes.
class InputAndroid : public TouchControl, public engine::DragHandler {
public:
    /// What a button sends.
    enum class KeyButton {
        None,
        inputTest,
        Crouch,
        Run,
        Jump,
        Fire,
        Reload,
        Aim,
        Flashlight,  ///< Raises or lowers what is held.
        Switch,      ///< The fire mode.
        LaserSpot,   ///< The aim mode.
        Target,      ///< The target view.
        LeftAction,
        RightAction,
        Inventory,
        ClearTarget,
    };

    /// What a stick publishes.
    enum class AxisInput { None, Movement, Rotation };

    static inline int total = 0;  ///< Presses that now rest on a button or a stick.
    static inline engine::Vec2 inputMove, inputRotation;
    static inline bool inputTest = false, Crouch = false, Run = false, Jump = false;
    static inline bool Fire = false, Reload = false, Aim = false, Flashlight = false, Switch = false;
    static inline bool LaserSpot = false, Target = false, LeftAction = false, RightAction = false, Inventory = false;
    static inline bool Fire_Last = false, Aim_Last = false, LeftAction_Last = false;  ///< Before the latest send.

    static inline engine::Ref<InputAndroid> anyInstance;  ///< The stick enabled last.
    static constexpr int noFinger = -1;

    AxisInput inputAxis = AxisInput::None;
    engine::Ref<engine::Object> centerBackground;     ///< Marks the centre; the knob itself does without it.
    engine::Ref<engine::Object> maxBorderBackground;  ///< Shown while the controls are edited.
    bool freeTouchMode = false;                       ///< A pad: follows a finger that landed on no control.
    bool hatMode = false;                             ///< Measures from the centre to the finger, from the press on.
    bool allowDrag = false;                           ///< The knob follows the finger.
    bool returnToCenter = false;
    bool allowX = true, allowY = true;
    float xFactor = 1, yFactor = 1;
    float maxDelta = 100;  ///< The knob's range, before it is multiplied by the length of its world scale.
    bool printInputTarget = false;
    bool onlyDualStickMode = false, onlyNotDualStickMode = false;

    engine::Vec3 centerPos;
    engine::Vec2 offSet;  ///< From the knob to the finger, at the press.
    float deltaX = 0, deltaY = 0;
    float delta = 0;           ///< The range in pixels.
    engine::Vec2 inputTarget;  ///< This control's value.
    int touchDragger = noFinger;

    /// The one writer of the flags. A reader consumes a press by sending false.
    static void sendInput(KeyButton key, bool active);
    /// A finger that began on a button and slid off it: a swipe pad that follows no finger follows this one.
    static void lookWithFinger(int finger);

    void calculateInput(const engine::PointerEvent& event);
    void updateCenterPos(bool goToCenter);
    bool inCurrentLayout() const;
    void editMode(bool set) override;

    void onPointerPress(engine::PointerEvent& event) override;
    void onDragMove(engine::PointerEvent& event) override;
    void onPointerRelease(engine::PointerEvent&) override;

    static void describe(engine::Type<InputAndroid>& type);

private:
    void onEnable() override;
    void onStart() override { updateCenterPos(true); }
    void onDisable() override;
    void onFrame() override;
    engine::Object& placed() const override;
    bool missesPlace() const override { return !freeTouchMode; }

    void setAllowedAxes(engine::Vec2 value);
    void setDeltas(engine::Vec2 displacement);
    void followFreeFinger();
    void followSwipe(const engine::Touch& touch);
    void printValue() const;
    static void describeStick(engine::Type<InputAndroid>& type);
};
