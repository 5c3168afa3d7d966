#pragma once

#include <string>

#include "engine/input/key.h"
#include "engine/scene/component.h"

namespace engine {
class Slider;
class Text;
class Toggle;
}  // namespace engine

class InputGuiButton;

/// The key slots that the player can rebind, and the look options. A slot is named after its default key, and is
/// stored under that name.
class Inputs : public engine::Component {
public:
    using Key = engine::Key;

    static inline engine::Ref<Inputs> instance;
    static inline bool firstTimeSettings = false;  ///< The slots are being set up, and make no clicks.

    // The platform's axes that the look and the inventory read.
    static inline std::string axisX = "Mouse X", axisY = "Mouse Y", axisW = "Mouse ScrollWheel";

    static inline Key W = Key::W, UpArrow = Key::UpArrow, S = Key::S, DownArrow = Key::DownArrow;
    static inline Key A = Key::A, LeftArrow = Key::LeftArrow, D = Key::D, RightArrow = Key::RightArrow;
    static inline Key mouseLeft = Key::Mouse0, mouseRight = Key::Mouse1, mouseMiddle = Key::Mouse2;
    static inline Key Space = Key::Space, LeftControl = Key::LeftControl, RightControl = Key::RightControl,
                      LeftShift = Key::LeftShift, RightShift = Key::RightShift;
    static inline Key E = Key::E, F = Key::F, G = Key::G, H = Key::H, L = Key::L, O = Key::O;
    static inline Key Q = Key::Q, R = Key::R, T = Key::T, K = Key::K, C = Key::C, I = Key::I;
    static inline Key Tab = Key::Tab, Return = Key::Return, Backspace = Key::Backspace, Plus = Key::None,
                      Minus = Key::Minus;
    static inline Key KeypadEnter = Key::KeypadEnter, KeypadMinus = Key::KeypadMinus, KeypadPlus = Key::KeypadPlus,
                      Equals = Key::Equals;
    static inline Key Escape = Key::Escape, Menu = Key::Menu, Pause = Key::Pause;
    static inline Key F4 = Key::F4, F5 = Key::F5, F7 = Key::F7, F9 = Key::F9;

    static inline bool invertMouse = false;
    static inline bool smoothMode = true;
    static inline float mouseSensibility = 1;
    static inline bool dualStickMode = false;
    static inline float sensFactor = 10;  ///< The sliders show the sensitivity times this.

    engine::Ref<engine::Object> inputPanel, pressKey_Panel;
    engine::List<engine::Ref<InputGuiButton>> guiButtons;  ///< Those under `inputPanel` when empty.
    engine::Ref<engine::Toggle> invertMouseToggle, invertLookToggle, smoothModeToggle, smoothPCModeToggle;
    engine::Ref<engine::Toggle> dualStickModeToggle;
    engine::Ref<engine::Slider> mouseSensSlider, lookSensSlider;

    void init();
    static void defaultKeyMapping();
    static void loadKey(InputGuiButton& guiButton);
    /// Binds the slot of `InputGuiButton::current`.
    static void saveKey(Key keyCodePressed);
    /// A key of the slots that pause the game and back out of its panels went down in this frame.
    static bool menuKeyPressed();
    void resetToDefault();
    static void updateGui(InputGuiButton& guiButton);
    void updateGui2(bool toDefault);  ///< Loads or resets the look options, and shows them.
    static std::string formatKeyString(Key keyCode);

    void click_Controls();
    void click_ResetToDefault();
    void listenToKey(const std::string& keyString);
    void setInvertMouse(bool set);
    void setSmoothMode(bool set);
    void setMouseSensitivity(float mouseSens);
    void setDualStickMode(bool set);

    static void describe(engine::Type<Inputs>& type);

private:
    void onWake() override;
    void onStart() override;
    void showLookOptions();
};

/// A button of the rebinding screen.
class InputGuiButton : public engine::Component {
public:
    static inline engine::Ref<InputGuiButton> current;  ///< Whose slot is being rebound.

    std::string keyString;  ///< The slot's name.
    engine::Ref<engine::Text> guiKeyText;

    void onClickButton();
    void setCurrent() { current = this; }

    static void describe(engine::Type<InputGuiButton>& type);

private:
    /// The mouse buttons have names in each language.
    void onLateFrame() override;

    int shownLanguage = -1;
};

/// The panel that waits for the new key, and then hides itself.
class PressInputKey : public engine::Component {
public:
    bool isListening = false;

    void stop();

    static void describe(engine::Type<PressInputKey>& type);

private:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void onLateFrame() override;
};
