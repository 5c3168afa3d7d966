#pragma once

#include "engine/core/function_ref.h"
#include "shell/actions_block.h"
#include "shell/vocabulary.h"

namespace engine {
class Canvas;
}

class TouchControl;

/// The canvas of the on-screen controls: it shows them, hides them and lets the player place them.
class InputAndroidGUI : public engine::Component {
public:
    static constexpr int everyIndex = -1;

    static inline engine::Ref<InputAndroidGUI> instance;

    engine::Ref<engine::Canvas> canvas;       ///< The object's own when empty.
    int playingOrder = -1, editingOrder = 2;  ///< The canvas's sorting orders: behind the menus, and in front of them.
    bool autoDisableAtStart = true;
    bool debugEnableAll = false;  ///< Shows the controls on every build.
    ObjectList axisGUI;           ///< The sticks' frames.
    ObjectList buttonsGUI;
    engine::Ref<engine::Object> pauseButton;  ///< On touch builds it shows whenever there is a game to pause.

    void disableAll();
    void enableAll(bool allAxis, bool allButtons);
    void activateIndex(const engine::List<int>& guiIndex, const engine::List<int>& buttonindex);
    void updateDualStickMode();
    void setToDefault();
    void enableConfig(bool active);

    static void describe(engine::Type<InputAndroidGUI>& type);

private:
    void onWake() override;
    void onStart() override;
    void onFrame() override;
    /// Calls `action` for every stick's frame and every button, with the control on it.
    void forEachControl(engine::FunctionRef<void(engine::Object&, TouchControl&)> action);
};

/// Asks for some of the on-screen controls while its object is active and the game is in the right mode.
class EnableAndroidGUI : public engine::Component {
public:
    bool enableAndroid = true;              ///< On touch builds.
    bool enableAlways = false;              ///< On every build.
    bool autoDisable = true;                ///< Hides all controls when it is disabled.
    engine::List<int> axisGUI, buttonsGUI;  ///< Indexes into the canvas's lists; -1 for all.
    int onlyGameMode = Mode::Play;          ///< -1 for any.

    bool isOn = false;

    void enableGui(bool active);

    static void describe(engine::Type<EnableAndroidGUI>& type);

private:
    void onEnable() override;
    void onDisable() override;
    bool wanted() const;
    bool modeFits() const;
    engine::Routine watch();
};
