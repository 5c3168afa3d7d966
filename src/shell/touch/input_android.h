#pragma once

#include "engine/scene/component.h"

/// What the on-screen touch controls say. The weapon, the player and the inventory read it beside their key slots.
class InputAndroid : public engine::Component {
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

    /// The one writer of the flags. A reader consumes a press by sending false.
    static void sendInput(KeyButton key, bool active);

    static void describe(engine::Type<InputAndroid>& type);
};
