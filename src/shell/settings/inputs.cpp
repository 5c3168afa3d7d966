/*
 * Keeps the key bindings and the look options, stores them in the preferences and shows them in
 * the settings panel. A binding is a static Key found by name among the described fields, so one
 * string names the field, the preference and the button's keyString. To rebind, a button makes
 * itself current and opens the panel, PressInputKey waits for a key, and saveKey writes it to the
 * current button's slot. At the start the defaults are set first and the stored values are laid
 * over them.
 */
#include "shell/settings/inputs.h"

#include <algorithm>
#include <array>

#include "engine/engine.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "shell/feedback/gui_sound.h"
#include "shell/language/string_data_base.h"
#include "shell/settings/settings_control.h"
#include "shell/singleton.h"
#include "shell/touch/input_android_gui.h"

using namespace engine;

namespace {

// What a damaged preference is held to, so that the view can always be turned.
constexpr float leastSensitivity = 0.1f;
constexpr float mostSensitivity = 5;

bool isSlot(const Field& field) {
    // Kinds are compared by address, so kindOf has to give the same object for Key each time.
    return field.isStatic && &field.kind() == &kindOf<Key>();
}

/// Null for a name that is no slot.
Key* slotNamed(const std::string& name) {
    const Field* field = typeOf<Inputs>().field(name);
    // A static field belongs to no instance, hence the null passed to address.
    return field && isSlot(*field) ? static_cast<Key*>(field->address(nullptr)) : nullptr;
}

void storeOption(const char* key, bool value) {
    // The click is left out while the options load or the sound is muted; the value is stored
    // either way, as 1 or 0.
    if (!SettingsControl::muteSound && !Inputs::firstTimeSettings) GuiSound::playClick();
    preferences().setInt(key, value);
}

template <class Control, class T>
void show(const Ref<Control>& control, const T& value) {
    // A panel may leave a control out, so an empty reference is passed over.
    if (control) control->setValue(value);
}

}  // namespace

void Inputs::onWake() {
    // The buttons are gathered just when the claim succeeds, the list is empty and there is a
    // panel; a list that is already filled is kept.
    if (!claimSingleton(instance, *this) || !guiButtons.empty() || !inputPanel) return;
    for (InputGuiButton* button : inputPanel->componentsBelow<InputGuiButton>(Search::All))
        guiButtons.push_back(button);
}

void Inputs::onStart() {
    // Stays up until init ends, so that the setters called on the way make no sound.
    firstTimeSettings = true;
    init();
}

void Inputs::init() {
    // Has to come first: the two steps below replace a value just when a usable one is stored, and
    // otherwise keep what is set here.
    defaultKeyMapping();
    updateGui2(false);
    for (const Ref<InputGuiButton>& button : guiButtons) loadKey(*button);
    firstTimeSettings = false;
}

void Inputs::defaultKeyMapping() {
    for (const Field& field : typeOf<Inputs>().fields) {
        // A slot named like a key gets that key, so F5 starts as Key::F5. Plus keeps the value it
        // has, and the mouse slots are set by hand below.
        std::optional<Key> namesake = isSlot(field) ? keyNamed(field.name) : std::nullopt;
        if (namesake && namesake != Key::Plus) *slotNamed(field.name) = *namesake;
    }
    mouseLeft = Key::Mouse0;
    mouseRight = Key::Mouse1;
    mouseMiddle = Key::Mouse2;
    invertMouse = false;
    smoothMode = true;
    mouseSensibility = 1;
    dualStickMode = false;
}

// Loads each look option or, where none is stored or toDefault is set, runs its setter, which
// stores the current value. After a first start each of them therefore has a preference.
void Inputs::updateGui2(bool toDefault) {
    const Preferences& stored = preferences();
    auto loadFlag = [&](const char* key, bool& option) {
        if (toDefault || !stored.hasInt(key)) return false;
        option = stored.getInt(key) == 1;
        return true;
    };
    if (!loadFlag("invertMouse", invertMouse)) setInvertMouse(invertMouse);
    if (!loadFlag("smoothMode", smoothMode)) setSmoothMode(smoothMode);
    if (toDefault || !stored.hasFloat("mouseSensibility")) {
        // The setter expects the slider's scale and divides by sensFactor again, so a default of 1
        // is stored as 1.
        setMouseSensitivity(mouseSensibility * sensFactor);
    } else {
        // A stored 9 becomes 5, and a stored 0 becomes 0.1.
        mouseSensibility = clamp(stored.getFloat("mouseSensibility"), leastSensitivity, mostSensitivity);
    }
    if (!loadFlag("dualStickMode", dualStickMode)) setDualStickMode(dualStickMode);
    // Loaded values went past the setters, which would have updated the controls, so the controls
    // are set here.
    showLookOptions();
}

void Inputs::showLookOptions() {
    show(invertMouseToggle, invertMouse);
    show(invertLookToggle, invertMouse);
    show(smoothModeToggle, smoothMode);
    show(smoothPCModeToggle, smoothMode);
    show(mouseSensSlider, mouseSensibility * sensFactor);
    show(lookSensSlider, mouseSensibility * sensFactor);
    show(dualStickModeToggle, dualStickMode);
}

namespace {

/// The slots whose keys pause the game and back out of its panels.
constexpr std::array<const char*, 4> menuSlots = {"Escape", "O", "Menu", "Pause"};

/// The left button is what presses the menus' buttons: as a key that pauses, it would close the pause menu at every
/// click on it, and so leave the game without a way into its menus.
bool opensTheMenus(const std::string& slot) {
    return std::find(menuSlots.begin(), menuSlots.end(), slot) != menuSlots.end();
}

bool takesNoLeftButton() {
    // Without a current button there is no slot to guard, and the left button is accepted.
    return InputGuiButton::current && opensTheMenus(InputGuiButton::current->keyString);
}

}  // namespace

bool Inputs::menuKeyPressed() {
    // The result of slotNamed is used without a test, so each name in menuSlots has to stay a Key
    // slot listed in describe.
    return std::any_of(menuSlots.begin(), menuSlots.end(),
                       [](const char* slot) { return input::pressed(*slotNamed(slot)); });
}

void Inputs::loadKey(InputGuiButton& guiButton) {
    auto stored = static_cast<Key>(preferences().getInt(guiButton.keyString, -1));
    Key* slot = slotNamed(guiButton.keyString);
    const bool leftButtonForTheMenus = stored == Key::Mouse0 && opensTheMenus(guiButton.keyString);
    // The binary_search needs allKeys in ascending order. A value that is not in it, such as the
    // -1 for nothing stored, leaves the slot's default, and so does a left button stored for a
    // menu slot.
    if (slot && std::binary_search(allKeys().begin(), allKeys().end(), stored) && !leftButtonForTheMenus)
        *slot = stored;
    updateGui(guiButton);
}

// Writes to the slot of the button that was made current last, so setCurrent has to run before
// this.
void Inputs::saveKey(Key keyCodePressed) {
    InputGuiButton* button = InputGuiButton::current.get();
    if (!button || button->keyString.empty()) return logInfo("Inputs -> saveKeys() -> keyString vazia! Abort...");
    Key* slot = slotNamed(button->keyString);
    // A keyString that names no slot ends here, before anything is stored.
    if (!slot) return;
    *slot = keyCodePressed;
    preferences().setInt(button->keyString, static_cast<int>(keyCodePressed));
    updateGui(*button);
}

void Inputs::resetToDefault() {
    defaultKeyMapping();
    // With true the stored values are not read, and the setters write the defaults over them.
    updateGui2(true);
    for (const Ref<InputGuiButton>& button : guiButtons) {
        // saveKey works on the current button, so each is made current in turn; the last in the
        // list stays current afterwards.
        button->setCurrent();
        if (const Key* slot = slotNamed(button->keyString)) saveKey(*slot);
    }
}

void Inputs::updateGui(InputGuiButton& guiButton) {
    if (const Key* slot = slotNamed(guiButton.keyString)) guiButton.guiKeyText->text = formatKeyString(*slot);
}

std::string Inputs::formatKeyString(Key keyCode) {
    // The mouse buttons are named in the current language, which is why a label has to be rebuilt
    // when the language changes; other keys take their name from keyName.
    switch (keyCode) {
        case Key::Mouse0: return StringDataBase::getStringSplit("Mouse Left/Botão esquerdo");
        case Key::Mouse1: return StringDataBase::getStringSplit("Mouse Right/Botão direito");
        case Key::Mouse2: return StringDataBase::getStringSplit("Mouse Middle/Botão do meio");
        default: return keyName(keyCode);
    }
}

void Inputs::click_Controls() {
    GuiSound::playEffect();
    inputPanel->setActive(!inputPanel->active());
}

void Inputs::click_ResetToDefault() {
    GuiSound::playEffect();
    resetToDefault();
}

// The name goes unused: the button has already made itself current, and saveKey reads the slot
// from there.
void Inputs::listenToKey(const std::string&) {
    pressKey_Panel->setActive(true);
}

void Inputs::setInvertMouse(bool set) {
    storeOption("invertMouse", invertMouse = set);
    show(invertMouseToggle, set);
    show(invertLookToggle, set);
}

void Inputs::setSmoothMode(bool set) {
    storeOption("smoothMode", smoothMode = set);
    show(smoothModeToggle, set);
    show(smoothPCModeToggle, set);
}

void Inputs::setMouseSensitivity(float mouseSens) {
    if (!firstTimeSettings) GuiSound::play(UiSound::Value);
    // The field and the preference hold the value without sensFactor; the sliders show it
    // multiplied.
    mouseSensibility = mouseSens / sensFactor;
    preferences().setFloat("mouseSensibility", mouseSensibility);
    show(mouseSensSlider, mouseSens);
    show(lookSensSlider, mouseSens);
}

void Inputs::setDualStickMode(bool set) {
    storeOption("dualStickMode", dualStickMode = set);
    show(dualStickModeToggle, set);
    // The touch controls may not exist, and the option is stored and shown without them.
    if (InputAndroidGUI::instance) InputAndroidGUI::instance->updateDualStickMode();
}

void Inputs::describe(Type<Inputs>& type) {
    // These are the fields that slotNamed and defaultKeyMapping can see. A new Key slot has to be
    // listed here, or it gets no default from its name and no button can bind it.
    type.members<&W, &UpArrow, &S, &DownArrow, &A, &LeftArrow, &D, &RightArrow, &mouseLeft, &mouseRight, &mouseMiddle,
                 &Space, &LeftControl, &RightControl, &LeftShift, &RightShift, &E, &F, &G, &H, &L, &O, &Q, &R, &T, &K,
                 &C, &I, &Tab, &Return, &Backspace, &Plus, &Minus, &KeypadEnter, &KeypadMinus, &KeypadPlus, &Equals,
                 &Escape, &Menu, &Pause, &F4, &F5, &F7, &F9>();
    type.members<&instance, &firstTimeSettings, &axisX, &axisY, &axisW, &invertMouse, &smoothMode, &mouseSensibility,
                 &dualStickMode, &sensFactor, &Inputs::inputPanel, &Inputs::pressKey_Panel, &Inputs::guiButtons,
                 &Inputs::invertMouseToggle, &Inputs::invertLookToggle, &Inputs::smoothModeToggle,
                 &Inputs::smoothPCModeToggle, &Inputs::dualStickModeToggle, &Inputs::mouseSensSlider,
                 &Inputs::lookSensSlider>();
    type.members<&Inputs::init, &Inputs::defaultKeyMapping, &Inputs::loadKey, &Inputs::saveKey, &Inputs::updateGui,
                 &Inputs::updateGui2, &Inputs::formatKeyString, &Inputs::resetToDefault, &Inputs::click_Controls,
                 &Inputs::click_ResetToDefault, &Inputs::listenToKey, &Inputs::setInvertMouse, &Inputs::setSmoothMode,
                 &Inputs::setMouseSensitivity, &Inputs::setDualStickMode>();
}

void InputGuiButton::onClickButton() {
    // Has to come before a key can arrive, since both saveKey and the left button test go by the
    // current button.
    setCurrent();
    GuiSound::playClick();
    Inputs::instance->listenToKey(keyString);
}

void InputGuiButton::onLateFrame() {
    const int language = static_cast<int>(StringDataBase::language());
    // Rebuilds the label just on a change, not in each frame.
    if (language == shownLanguage) return;
    shownLanguage = language;
    Inputs::updateGui(*this);
}

void InputGuiButton::describe(Type<InputGuiButton>& type) {
    using T = InputGuiButton;
    type.members<&T::current, &T::keyString, &T::guiKeyText, &T::onClickButton, &T::setCurrent>();
}

// The keys pressed into the panel do nothing else: F1 would quit, C switch the crosshair, a click press a button.
void PressInputKey::onEnable() {
    isListening = true;
    input::captureKeys(true);
    GuiSound::play(UiSound::Page);
}

void PressInputKey::onDisable() {
    // Ends the capture also when something else closes the panel; otherwise it would stay on with
    // nobody listening.
    stop();
}

void PressInputKey::stop() {
    isListening = false;
    input::captureKeys(false);
}

void PressInputKey::onFrame() {
    if (!isListening || !input::anyPressedOnDevice()) return;
    for (Key key : allKeys()) {
        // A left click is passed over while a menu slot is being bound, and the wait goes on.
        if (!input::heldOnDevice(key) || (key == Key::Mouse0 && takesNoLeftButton())) continue;
        stop();
        // Escape ends the wait with the old binding kept, so it cannot be chosen as a key here.
        if (key == Key::Escape) return GuiSound::playHover();
        GuiSound::playClick();
        Inputs::saveKey(key);
    }
}

// Late, so that the Escape that ends the wait still finds the panel open and closes nothing else.
void PressInputKey::onLateFrame() {
    if (!isListening) object().setActive(false);
}

void PressInputKey::describe(Type<PressInputKey>& type) {
    type.members<&PressInputKey::isListening, &PressInputKey::stop>();
}
