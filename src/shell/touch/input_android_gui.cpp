/*
 * Decides which on-screen controls are visible. InputAndroidGUI owns the two lists of controls and
 * the canvas, and changes them when asked; each EnableAndroidGUI asks on behalf of its own object,
 * through the shared instance and by index into those lists. A request replaces what was shown
 * before, so with several askers the latest one wins. The askers follow the game mode in a
 * routine, while the pause button is settled separately in every frame.
 */
#include "shell/touch/input_android_gui.h"

#include "adventure/interface/screens/nav_control.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "shell/game/control_0.h"
#include "shell/settings/settings_control.h"
#include "shell/singleton.h"
#include "shell/touch/input_android.h"

using namespace engine;

namespace {

constexpr int framesBeforeShowing = 4;

// Adds to what is shown and hides nothing. Indexes beyond the list are passed over, so a scene may
// name a control that this canvas lacks.
void showListed(const ObjectList& controls, const List<int>& indexes) {
    for (int index : indexes) {
        if (index == InputAndroidGUI::everyIndex) switchOn(controls);
        if (controls.hasIndex(index)) setShown(controls[index], true);
    }
}

}  // namespace

void InputAndroidGUI::onWake() {
    // An instance that fails to claim the singleton leaves its canvas as it is.
    if (claimPersistentSingleton(instance, *this) && !canvas) canvas = object().require<Canvas>();
}

void InputAndroidGUI::onStart() {
    if (autoDisableAtStart) disableAll();
    // Comes after the switch-off, so the debug option wins when both are set.
    if (debugEnableAll) enableAll(true, true);
}

void InputAndroidGUI::onFrame() {
    setShown(pauseButton, SettingsControl::android && Control_0::gameMode != Mode::Idle);
}

void InputAndroidGUI::disableAll() {
    switchOff(axisGUI);
    switchOff(buttonsGUI);
}

void InputAndroidGUI::enableAll(bool allAxis, bool allButtons) {
    if (allAxis) switchOn(axisGUI);
    if (allButtons) switchOn(buttonsGUI);
}

void InputAndroidGUI::activateIndex(const List<int>& guiIndex, const List<int>& buttonindex) {
    // Clearing first makes the two index lists the complete set; with both empty, nothing stays
    // up.
    disableAll();
    showListed(axisGUI, guiIndex);
    showListed(buttonsGUI, buttonindex);
}

void InputAndroidGUI::updateDualStickMode() {
    // Resetting the keys on a desktop comes here too, and must not bring up a stick.
    if (std::none_of(axisGUI.begin(), axisGUI.end(), isShown)) return;
    for (const Ref<Object>& frame : axisGUI) {
        // Search::All is needed because the stick of the other layout sits in an inactive frame
        // and must be found to be shown again. Sticks with neither layout flag are left as they
        // are.
        const InputAndroid* stick = frame ? frame->componentBelow<InputAndroid>(Search::All) : nullptr;
        if (stick && (stick->onlyDualStickMode || stick->onlyNotDualStickMode))
            frame->setActive(stick->inCurrentLayout());
    }
}

void InputAndroidGUI::forEachControl(FunctionRef<void(Object&, TouchControl&)> action) {
    for (const ObjectList* list : {&axisGUI, &buttonsGUI}) {
        for (const Ref<Object>& holder : *list) {
            if (auto* control = holder ? holder->componentBelow<TouchControl>(Search::All) : nullptr)
                action(*holder, *control);
        }
    }
}

void InputAndroidGUI::setToDefault() {
    // Moves the controls but leaves the stored places alone; those change when editing ends and
    // editMode(false) saves.
    forEachControl([](Object&, TouchControl& control) { control.loadPos(true); });
    updateDualStickMode();
}

void InputAndroidGUI::enableConfig(bool active) {
    forEachControl([active](Object& holder, TouchControl& control) {
        control.editMode(active);
        // Leaving the editor hides every control, including those that were up before it opened.
        holder.setActive(active);
    });
    // The loop has just activated the sticks of both layouts, so those that do not fit must be
    // hidden again.
    if (active) updateDualStickMode();
    canvas->sortingOrder = active ? editingOrder : playingOrder;
}

void InputAndroidGUI::describe(Type<InputAndroidGUI>& type) {
    using T = InputAndroidGUI;
    type.members<&T::instance, &T::canvas, &T::playingOrder, &T::editingOrder, &T::autoDisableAtStart,
                 &T::debugEnableAll, &T::axisGUI, &T::buttonsGUI, &T::pauseButton, &T::disableAll, &T::enableAll,
                 &T::activateIndex, &T::updateDualStickMode, &T::setToDefault, &T::enableConfig>();
}

bool EnableAndroidGUI::wanted() const {
    return enableAlways || (enableAndroid && SettingsControl::android) || InputAndroidGUI::instance->debugEnableAll;
}

bool EnableAndroidGUI::modeFits() const {
    return onlyGameMode == -1 || onlyGameMode == Control_0::gameMode;
}

void EnableAndroidGUI::onEnable() {
    // wanted() and enableGui() dereference the instance, so it is checked before either is called.
    if (!InputAndroidGUI::instance || (axisGUI.empty() && buttonsGUI.empty())) return;
    if (wanted()) {
        start(watch());
    } else {
        enableGui(false);
    }
}

void EnableAndroidGUI::onDisable() {
    // Ends watch(), which has no exit of its own, before it can show the controls again.
    stopAllRoutines();
    if (autoDisable && InputAndroidGUI::instance) enableGui(false);
}

void EnableAndroidGUI::enableGui(bool active) {
    // Records what this component last asked for; it does not change when another one alters the
    // canvas.
    isOn = active;
    active ? InputAndroidGUI::instance->activateIndex(axisGUI, buttonsGUI) : InputAndroidGUI::instance->disableAll();
}

Routine EnableAndroidGUI::watch() {
    while (true) {
        if (modeFits() && !isOn && wanted()) {
            while (Nav_Control::isNavigating) co_await nextFrame();
            for (int frame = 0; frame < framesBeforeShowing; ++frame) co_await nextFrame();
            // The mode may have changed during the wait for navigation and the extra frames, so it
            // is tested again before anything is shown.
            if (modeFits() && !isOn) enableGui(true);
        } else if (!modeFits() && isOn) {
            enableGui(false);
        }
        co_await nextFrame();
    }
}

void EnableAndroidGUI::describe(Type<EnableAndroidGUI>& type) {
    using T = EnableAndroidGUI;
    type.members<&T::isOn, &T::enableAndroid, &T::enableAlways, &T::autoDisable, &T::axisGUI, &T::buttonsGUI,
                 &T::onlyGameMode, &T::enableGui>();
}
