/*
 * Turns touches on an on-screen button into one InputAndroid flag. The pointer handlers change
 * isTriggering, and updateButton sends it on and colours the image to match. counterCall runs a
 * pulse and switches the button off when its time is up, while a held button goes off on release
 * or when its object is disabled. Press, drag and release also keep the shared count
 * InputAndroid::total in balance.
 */
#include "shell/touch/button_android.h"

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

using namespace engine;

void ButtonAndroid::onWake() {
    if (!buttonImg) buttonImg = object().require<Image>();
    TouchControl::onWake();
    if (disabled) object().setActive(false);
}

void ButtonAndroid::onEnable() {
    if (disabled) return object().setActive(false);
    resetButton(false);
    // If a pulse was cut off, isWaiting is still set and would keep a burst button from acting on
    // presses; a fresh pulse clears it at its end.
    if (isWaiting && burstMode) startCounter();
    updateButton();
}

/// A course hides the controls at the last shot, under the thumb. No release reaches them then.
void ButtonAndroid::onDisable() {
    if (holdMode) resetButton(true);
}

void ButtonAndroid::updateButton() {
    InputAndroid::sendInput(inputKeyButton, isTriggering);
    buttonImg->color = isTriggering ? trigColor : normalColor;
}

// Ends the sending in every frame, but not a running pulse. Without autoUpdate the sent flag and
// the colour stay as they were until the caller runs updateButton.
void ButtonAndroid::resetButton(bool autoUpdate) {
    stop("holdingButton");
    isTriggering = false;
    if (autoUpdate) updateButton();
}

void ButtonAndroid::startCounter() {
    // An old pulse left running would switch the button off in the middle of the new one.
    pulse.stop();
    pulse = start(counterCall());
}

Routine ButtonAndroid::counterCall() {
    isWaiting = true;
    co_await endOfFrame();
    // The request is read and cleared in one step, so it serves a single pulse.
    if (std::exchange(forceWaitOneFrame, false)) {
        isTriggering = true;
        updateButton();
    }

    // A durationFrames of 2 waits three frames here (0, 1 and 2), and the last wait below makes
    // four. With 0 the loop is skipped.
    for (int frame = 0; durationFrames >= 1 && frame <= durationFrames; ++frame) co_await nextFrame();
    if (durationSeconds > 0) {
        co_await seconds(durationSeconds);
        co_await nextFrame();
    }
    co_await nextFrame();

    isTriggering = isWaiting = false;
    updateButton();
}

Routine ButtonAndroid::holdingButton() {
    // flip has already sent the flag for the current frame.
    co_await nextFrame();
    while (isTriggering) {
        logInfo("holding - {}", formatBool(true));
        InputAndroid::sendInput(inputKeyButton, true);
        co_await nextFrame();
    }
}

void ButtonAndroid::flip(bool stopsPulse) {
    isTriggering = !isTriggering;
    if (isTriggering && burstMode) startCounter();
    if (!isTriggering && stopsPulse) pulse.stop();
    updateButton();
}

void ButtonAndroid::onPointerPress(PointerEvent&) {
    turnedToLook = false;
    if (!acts()) return;
    // Counted even when the button ignores presses, because the release lowers the count without
    // looking at trigDown.
    ++InputAndroid::total;
    if (!trigDown) return;

    if (toogleMode || holdMode) {
        flip(burstMode);
        if (holdMode && holdUpdate) start("holdingButton", holdingButton());
    } else if (!isTriggering && !(burstMode && isWaiting)) {
        forceWaitOneFrame = true;
        startCounter();
    }
}

void ButtonAndroid::onPointerRelease(PointerEvent&) {
    // onDragMove has already taken a finger that became a look off the count, so it must not be
    // subtracted again.
    if (!acts() || turnedToLook) return;
    InputAndroid::total = std::max(InputAndroid::total - 1, 0);
    if (holdMode) resetButton(true);
}

void ButtonAndroid::onPointerClick(PointerEvent&) {
    if (!acts() || !trigClick || turnedToLook) return;
    if (toogleMode) {
        flip(true);
    } else if (!isTriggering) {
        // A burst button with no pulse running goes on at once; otherwise counterCall switches it
        // on at the end of the frame.
        if (burstMode && !isWaiting) {
            isTriggering = true;
            updateButton();
        } else {
            forceWaitOneFrame = true;
        }
        startCounter();
    }
    if (holdMode) resetButton(true);
}

// A button that waits for the click lets a finger that slides off it turn the view instead, as it would have done had
// it landed beside the button. One that acts on the press has acted already.
void ButtonAndroid::onDragMove(PointerEvent& event) {
    if (!acts() || !trigClick || trigDown || turnedToLook) return;
    const Canvas* canvas = object().componentAbove<Canvas>();
    // The slop is in canvas units: at 2 pixels per unit the finger may move 32 pixels, and without
    // a canvas 16.
    const float pixelsPerUnit = canvas ? canvas->pixelsPerUnit() : 1;
    if (glm::distance(event.position, event.pressPosition) <= tapSlop * pixelsPerUnit) return;
    turnedToLook = true;
    InputAndroid::total = std::max(InputAndroid::total - 1, 0);
    InputAndroid::lookWithFinger(event.id);
}

void ButtonAndroid::editMode(bool set) {
    if (disabled) return object().setActive(false);
    if (labelButton) labelButton->object().setActive(set);
    if (set && buttonImg) buttonImg->color = normalColor;
    TouchControl::editMode(set);
}

void ButtonAndroid::describe(Type<ButtonAndroid>& type) {
    using T = ButtonAndroid;
    type.base<TouchControl>();
    type.members<&T::disabled, &T::isTriggering, &T::inputKeyButton, &T::trigDown, &T::holdMode, &T::holdUpdate,
                 &T::trigClick, &T::toogleMode, &T::burstMode, &T::durationSeconds, &T::durationFrames, &T::normalColor,
                 &T::trigColor, &T::buttonImg, &T::labelButton, &T::forceWaitOneFrame, &T::isWaiting, &T::turnedToLook,
                 &T::updateButton, &T::resetButton, &T::startCounter>();
}
