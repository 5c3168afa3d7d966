/*
 * Turns fingers into a direction value, in one of two ways. A stick gets pointer events and
 * divides the knob's displacement by its range; a pad gets none of its input that way, but polls
 * the touches each frame and uses the movement of one finger. Both write inputTarget, which
 * onFrame copies to the shared inputMove or inputRotation. The shared count of presses, total,
 * tells a pad whether a finger is free to follow.
 */
#include "engine/engine.h"
#include "shell/actions_block.h"
#include "shell/settings/inputs.h"
#include "shell/touch/input_android.h"

using namespace engine;

bool InputAndroid::inCurrentLayout() const {
    // A control is left out just when it carries the other layout's flag alone; with neither flag,
    // or with both, it fits either layout.
    return Inputs::dualStickMode ? onlyDualStickMode || !onlyNotDualStickMode
                                 : onlyNotDualStickMode || !onlyDualStickMode;
}

Object& InputAndroid::placed() const {
    // TouchControl calls this on waking, so a pad needs a parent as much as a stick does.
    if (!object().parent()) throw Error("a stick needs a frame as its parent");
    return *object().parent();
}

void InputAndroid::onEnable() {
    if (!inCurrentLayout()) return placed().setActive(false);
    anyInstance = this;
    touchDragger = noFinger;
    updateCenterPos(returnToCenter);
}

void InputAndroid::onDisable() {
    // The published values are static and would outlive the control, leaving the player walking.
    // Both are cleared, whichever this control feeds; onFrame comes here too while the game is not
    // in play mode.
    inputTarget = inputMove = inputRotation = Vec2(0);
}

void InputAndroid::updateCenterPos(bool goToCenter) {
    // Read afresh because the player can move the controls. Without a centerBackground, the centre
    // is wherever the knob stands at this moment.
    centerPos = (centerBackground ? *centerBackground : object()).position();
    if (!goToCenter) return;
    object().setPosition(centerPos);
    setAllowedAxes(Vec2(0));
}

void InputAndroid::setAllowedAxes(Vec2 value) {
    if (allowX) inputTarget.x = value.x;
    if (allowY) inputTarget.y = value.y;
}

void InputAndroid::setDeltas(Vec2 displacement) {
    // Each axis is limited on its own, so the range is a square: a full diagonal reaches (1, 1)
    // with factors of 1.
    deltaX = allowX ? clamp(displacement.x, -delta, delta) : 0;
    deltaY = allowY ? clamp(displacement.y, -delta, delta) : 0;
}

void InputAndroid::calculateInput(const PointerEvent& event) {
    // A world scale of (1, 1, 1) has a length of about 1.73, so a maxDelta of 100 gives a range of
    // about 173 pixels.
    delta = maxDelta * glm::length(object().worldScale());
    // Taking off the grab offset keeps the knob from jumping when it is pressed off its middle.
    // Hat mode wants that jump, so that a press alone already gives a direction.
    setDeltas(event.position - (hatMode ? Vec2(0) : offSet) - Vec2(centerPos));
    if (allowDrag) object().setPosition(centerPos + Vec3(deltaX, deltaY, 0));
    if (delta != 0) setAllowedAxes(Vec2(xFactor * deltaX, yFactor * deltaY) / delta);
}

void InputAndroid::onPointerPress(PointerEvent& event) {
    if (!acts()) return;
    ++total;
    updateCenterPos(false);
    offSet = event.position - Vec2(object().position());
    if (hatMode) calculateInput(event);
}

void InputAndroid::onDragMove(PointerEvent& event) {
    if (!acts()) return;
    calculateInput(event);
    printValue();
}

void InputAndroid::onPointerRelease(PointerEvent&) {
    if (!acts()) return;
    // followFreeFinger sets total to 0 once no touches remain, and a release that arrives after
    // that must not make it negative.
    total = std::max(total - 1, 0);
    updateCenterPos(returnToCenter);
}

void InputAndroid::printValue() const {
    if (!printInputTarget) return;
    logInfo("Android inputTarget  X = {} Y = {}", formatNumber(inputTarget.x), formatNumber(inputTarget.y));
}

void InputAndroid::onFrame() {
    if (!acts()) return onDisable();
    // Runs before the copies below, so that a swipe is published in the same frame.
    if (freeTouchMode) followFreeFinger();
    if (inputAxis == AxisInput::Movement) inputMove = inputTarget;
    if (inputAxis == AxisInput::Rotation) inputRotation = inputTarget;
}

void InputAndroid::followFreeFinger() {
    const std::vector<Touch>& touches = input::touches();
    if (touches.empty()) {
        touchDragger = noFinger;
        total = 0;
        // A swipe that was cancelled, not ended, would otherwise turn the view for ever.
        if (returnToCenter) inputTarget = Vec2(0);
    }
    // A finger that is just lifting does not count, or one that lands on a button in that frame would take the pad.
    auto staysDown = [](const Touch& touch) {
        return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
    };
    // With a thumb on the stick total is 1, and a second finger on empty screen makes 2 > 1. Had
    // it landed on a button, total would be 2 and the pad would ignore it, provided that press was
    // counted before this runs.
    const bool onFreeArea = std::count_if(touches.begin(), touches.end(), staysDown) > total;
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began && onFreeArea && touchDragger == noFinger) touchDragger = touch.id;
        if (touch.id == touchDragger) followSwipe(touch);
        if (touch.phase == TouchPhase::Moved) printValue();
    }
}

void InputAndroid::lookWithFinger(int finger) {
    for (InputAndroid* pad : findAll<InputAndroid>(Search::Active)) {
        // editMode disables the component but not its object, hence the test of enabled().
        if (pad->freeTouchMode && pad->enabled() && pad->touchDragger == noFinger) pad->touchDragger = finger;
    }
}

void InputAndroid::followSwipe(const Touch& touch) {
    if (touch.phase == TouchPhase::Moved) {
        delta = maxDelta;
        // Unlike a stick's value, this one is not divided by the range: it is the finger's step in
        // this frame times the factor, so 30 pixels at 0.5 give 15, limited to maxDelta either
        // way.
        setDeltas(Vec2(xFactor, yFactor) * touch.delta);
        if (maxDelta != 0) setAllowedAxes({deltaX, deltaY});
    } else if (touch.phase == TouchPhase::Stationary || touch.phase == TouchPhase::Ended) {
        if (touch.phase == TouchPhase::Ended) touchDragger = noFinger;
        // A resting finger sends no new step, and the last one would go on turning the view.
        if (returnToCenter) inputTarget = Vec2(0);
    }
}

void InputAndroid::editMode(bool set) {
    setShown(maxBorderBackground, set);
    TouchControl::editMode(set);
}

void InputAndroid::describeStick(Type<InputAndroid>& type) {
    using T = InputAndroid;
    type.base<TouchControl>();
    type.members<&T::anyInstance, &T::inputAxis, &T::centerBackground, &T::maxBorderBackground, &T::freeTouchMode,
                 &T::hatMode, &T::allowDrag, &T::returnToCenter, &T::allowX, &T::allowY, &T::xFactor, &T::yFactor,
                 &T::maxDelta, &T::printInputTarget, &T::onlyDualStickMode, &T::onlyNotDualStickMode, &T::centerPos,
                 &T::offSet, &T::deltaX, &T::deltaY, &T::delta, &T::inputTarget, &T::touchDragger,
                 &T::updateCenterPos>();
}
