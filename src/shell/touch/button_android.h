#pragma once

#include "shell/touch/input_android.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// An on-screen button that sets one of `InputAndroid`'s flags: for a pulse, while it is held, or until the next press.
class ButtonAndroid : public TouchControl, public engine::ClickHandler, public engine::DragHandler {
public:
    bool disabled = false;  ///< Never shows.
    InputAndroid::KeyButton inputKeyButton = InputAndroid::KeyButton::None;
    bool trigDown = false;    ///< Acts on the press.
    bool holdMode = false;    ///< On while the finger rests on it.
    bool holdUpdate = false;  ///< And sends its flag again in every frame.
    bool trigClick = false;   ///< Acts on the click, unless the finger moved off as a look first.
    bool toogleMode = false;
    bool burstMode = false;  ///< A pulse cannot be started over; a toggle switches itself off after a pulse.
    float durationSeconds = 0;
    int durationFrames = 0;
    engine::Color normalColor, trigColor;
    engine::Ref<engine::Image> buttonImg;   ///< The object's own when empty.
    engine::Ref<engine::Text> labelButton;  ///< Shown while the controls are edited.

    bool isTriggering = false;
    bool forceWaitOneFrame = false;  ///< The pulse switches it on at the end of the frame.
    bool isWaiting = false;          ///< A pulse runs.
    bool turnedToLook = false;       ///< The finger of the latest press moved on as a look.

    /// Canvas units that a finger may wander between press and release and still tap.
    static constexpr float tapSlop = 16;

    void updateButton();
    void resetButton(bool autoUpdate);
    void startCounter();
    void editMode(bool set) override;

    void onPointerPress(engine::PointerEvent&) override;
    void onPointerRelease(engine::PointerEvent&) override;
    void onPointerClick(engine::PointerEvent&) override;
    void onDragMove(engine::PointerEvent& event) override;

    static void describe(engine::Type<ButtonAndroid>& type);

private:
    void onWake() override;
    void onEnable() override;
    void onDisable() override;
    void flip(bool stopsPulse);
    engine::Routine counterCall();
    engine::Routine holdingButton();

    engine::RoutineHandle pulse;
};
