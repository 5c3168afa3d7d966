/*
 * Switches other objects, the game mode, the cursor, the crosshair or the final panel when a
 * component is enabled or disabled. The hooks check the component's flags, then act themselves or
 * hand over to a helper or public method. Helpers that work through the `instance` of a control do
 * nothing while it is null.
 */
#include "behaviours/wiring/switches.h"

#include "behaviours/looks/looks.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "shell/game/control_0.h"
#include "shell/game/gui_control.h"
#include "shell/settings/settings_control.h"

using namespace engine;

namespace {

// With both flags set the panel ends up hidden, since hiding comes second. With neither it is left
// as it is.
void switchFinalPanel(bool show, bool hide) {
    if (!Gui_Control::instance) return;
    if (show) setShown(Gui_Control::instance->finalPanel, true);
    if (hide) setShown(Gui_Control::instance->finalPanel, false);
}

}  // namespace

// An object in both lists ends up off, because the disable list goes second.
void EnableDisableToggle::onEnable() {
    if (!isActive || !runOnEnable) return;
    switchOn(EnableObjs_onEnable);
    switchOff(DisableObjs_onEnable);
}

void EnableDisableToggle::onDisable() {
    if (!isActive || !runOnDisable) return;
    switchOn(EnableObjs_onDisable);
    switchOff(DisableObjs_onDisable);
}

void EnableDisableToggle::describe(Type<EnableDisableToggle>& type) {
    using T = EnableDisableToggle;
    type.members<&T::isActive, &T::runOnEnable, &T::EnableObjs_onEnable, &T::DisableObjs_onEnable, &T::runOnDisable,
                 &T::EnableObjs_onDisable, &T::DisableObjs_onDisable>();
}

void AutoDisable::onDisable() {
    if (destroy) return world().remove(*this);
    if (disable) object().setActive(false);
    // The lists do not depend on `disable`: they are switched even when the component leaves its
    // own object alone.
    if (enableObjs) switchOn(enableThese);
    if (disableObjs) switchOff(disableThese);
}

void AutoDisable::describe(Type<AutoDisable>& type) {
    using T = AutoDisable;
    type.members<&T::disable, &T::destroy, &T::enableObjs, &T::enableThese, &T::disableObjs, &T::disableThese>();
}

void IfSettings::Actions::describe(Type<Actions>& type) {
    type.base<ActionsBlock>().members<&Actions::enableEffects, &Actions::disableEffects, &Actions::lightEffects>();
}

void IfSettings::onEnable() {
    if (isActive && settingsMatch()) run();
}

// The tests are joined by "or", so a platform match is enough whatever the shadow quality. With
// `shadowQuality` 2 and a player's setting of 1, `runIfMoreQuality` matches (2 >= 1) and
// `runIfLessQuality` does not; at equal values both match. With no flag set nothing matches.
bool IfSettings::settingsMatch() const {
    return (SettingsControl::android ? runIfAndroid : runIfNotAndroid) ||
           (runIfMoreQuality && shadowQuality >= SettingsControl::shadowQuality) ||
           (runIfLessQuality && SettingsControl::shadowQuality >= shadowQuality);
}

// Also described as an operation, and a direct call skips `isActive` and `settingsMatch`.
void IfSettings::run() {
    for (const Ref<LightEffect>& effect : actions.lightEffects) {
        // `enableEffects` wins when both flags are set, and empty entries are skipped.
        if (effect && (actions.enableEffects || actions.disableEffects)) effect->setEnabled(actions.enableEffects);
    }
    const bool listsItself = runSparing(actions, object());
    if (!listsItself && !disableOnComplete) return;
    // Works once: a later run leaves the object on unless `disableObjs` lists it.
    disableOnComplete = false;
    object().setActive(false);
}

void IfSettings::describe(Type<IfSettings>& type) {
    using T = IfSettings;
    type.members<&T::isActive, &T::runIfMoreQuality, &T::runIfLessQuality, &T::shadowQuality, &T::runIfAndroid,
                 &T::runIfNotAndroid, &T::disableOnComplete, &T::actions, &T::run>();
}

void GameMode::onDisable() {
    // `enabled()` tells the object going off, where it is still true, from the component alone
    // being disabled.
    if (runOnDisable && enabled()) setGameMode();
}

void GameMode::setGameMode() {
    Control_0::gameMode = gameModeTo;
}

void GameMode::describe(Type<GameMode>& type) {
    using T = GameMode;
    // `setGameMode` must stay described under this name, because `onCue` passes it to `callAfter`
    // as a string.
    type.base<Cued>().members<&T::gameModeTo, &T::delay, &T::setGameMode>();
}

void CursorLock::onEnable() {
    if (!runOnEnable) return;
    // Locking wins when both flags are set; with neither the cursor is left alone.
    if (useCursor && (lockOnEnable || unlockOnEnable)) cursorLock(lockOnEnable);
    if (useCrossHair && (hideCHOnEnable || showCHOnEnable)) crossHairHide(hideCHOnEnable);
}

void CursorLock::onDisable() {
    if (!runOnDisable || !enabled()) return;
    if (useCursor) {
        if (lockOnDisable || unlockOnDisable) cursorLock(lockOnDisable);
        logInfo("CursorLock switched off: {}", object().name);
    }
    if (useCrossHair && (hideCHOnDisable || showCHOnDisable)) crossHairHide(hideCHOnDisable);
}

void CursorLock::cursorLock(bool locked) {
    if (!SettingsControl::instance || !Control_0::instance) return;
    // On Android a request to lock frees the cursor instead.
    if (locked && !SettingsControl::android) {
        Control_0::instance->lockCursor(forceLock);
    } else {
        Control_0::instance->unLockCursor();
    }
}

void CursorLock::crossHairHide(bool hidden) {
    if (Gui_Control::instance) Gui_Control::instance->hideCH = hidden;
}

void CursorLock::describe(Type<CursorLock>& type) {
    using T = CursorLock;
    type.members<&T::runOnEnable, &T::runOnDisable, &T::forceLock, &T::useCursor, &T::lockOnEnable, &T::unlockOnEnable,
                 &T::lockOnDisable, &T::unlockOnDisable, &T::useCrossHair, &T::hideCHOnEnable, &T::showCHOnEnable,
                 &T::hideCHOnDisable, &T::showCHOnDisable, &T::cursorLock, &T::crossHairHide>();
}

void EnableFinalPanel::onEnable() {
    if (isActive && runOnEnable) switchFinalPanel(activateOnEnable, disableOnEnable);
}

// There is no `enabled()` test here, so disabling the component alone acts too.
void EnableFinalPanel::onDisable() {
    if (isActive && runOnDisable) switchFinalPanel(activateOnDisable, disableOnDisable);
}

void EnableFinalPanel::describe(Type<EnableFinalPanel>& type) {
    using T = EnableFinalPanel;
    type.members<&T::isActive, &T::runOnEnable, &T::activateOnEnable, &T::disableOnEnable, &T::runOnDisable,
                 &T::activateOnDisable, &T::disableOnDisable>();
}
