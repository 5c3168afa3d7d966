/*
 * Turns presses and clicks on interface elements into messages, cursor locks, web links or a quit.
 * A `ButtonSprite` acts on the press or on the click, as `lockCursorClick` chooses;
 * `ButtonWebLink` replaces that with opening its address when `openURL` is set. Addresses go
 * through one helper that drops empty ones before the platform gets them.
 */
#include "behaviours/interface/buttons.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/widgets/button.h"
#include "shell/feedback/gui_sound.h"
#include "shell/game/control_0.h"

using namespace engine;

namespace {

/// On every build the platform gets the address as data, so nothing in it can run as a script or a command.
void openAddress(const std::string& address) {
    if (!address.empty()) platform().openAddress(address);
}

}  // namespace

bool ButtonSprite::answers() const {
    return (!onlyForHTML5 || Control_0::html5) && (!button || button->interactable);
}

void ButtonSprite::onPointerPress(PointerEvent&) {
    if (!answers() || !lockCursorClick) return;
    Control_0::instance->lockCursor(forceLock);
    sendMessage();
}

void ButtonSprite::onPointerClick(PointerEvent&) {
    if (answers() && !lockCursorClick) sendMessage();
}

void ButtonSprite::sendMessage() const {
    if (sendObjCustom) sendToEach(sendMsgCustom, runObjCustom, argument);
}

void ButtonSprite::onFrame() {
    if (!relativeScreenPos) return;
    Vec3 position = object().position();
    // Only x is replaced, and on each frame, so the element follows a resized screen or a moved
    // camera: on a screen 1280 pixels wide with x = 25 it sits at pixel 1255.
    position.x = mainCamera()->screenToWorld({platform().screenSize().x - x, 0, 0}).x;
    object().setPosition(position);
}

void ButtonSprite::describe(Type<ButtonSprite>& type) {
    using T = ButtonSprite;
    type.members<&T::onlyForHTML5, &T::button, &T::sendObjCustom, &T::lockCursorClick, &T::forceLock, &T::runObjCustom,
                 &T::argument, &T::sendMsgCustom, &T::relativeScreenPos, &T::x, &T::y>();
}

// With `openURL` the link opens on the press and the click then does nothing, so one tap opens it
// once. No message is sent and the cursor is not locked.
void ButtonWebLink::onPointerPress(PointerEvent& event) {
    if (!openURL) return ButtonSprite::onPointerPress(event);
    if (answers()) openAddress(URL);
}

void ButtonWebLink::onPointerClick(PointerEvent& event) {
    if (!openURL) ButtonSprite::onPointerClick(event);
}

void ButtonWebLink::openLink() {
    if (!openURL) return;
    GuiSound::playClick();
    openAddress(URL);
}

void ButtonWebLink::describe(Type<ButtonWebLink>& type) {
    using T = ButtonWebLink;
    type.base<ButtonSprite>().members<&T::openURL, &T::URL, &T::openLink>();
}

void closedemo::CloseDemo() {
    platform().quit();
}

void closedemo::describe(Type<closedemo>& type) {
    type.members<&closedemo::CloseDemo>();
}

void Misc::OpenURL(const std::string& url) {
    openAddress(url);
}

void Misc::describe(Type<Misc>& type) {
    type.members<&Misc::OpenURL>();
}
