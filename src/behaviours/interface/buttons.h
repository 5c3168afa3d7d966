#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "shell/actions_block.h"

namespace engine {
class Button;
}

/// A button on a sprite or an element that sends a message, and may lock the cursor.
class ButtonSprite : public engine::Component, public engine::PressHandler, public engine::ClickHandler {
public:
    bool onlyForHTML5 = false;
    engine::Ref<engine::Button> button;  ///< While this one is locked, nothing happens.
    bool sendObjCustom = false;
    bool lockCursorClick = false;  ///< Acts on the press, since a browser grants the lock only then.
    bool forceLock = false;
    std::string runObjCustom = "triggerScript";
    std::string argument;
    ObjectList sendMsgCustom;
    bool relativeScreenPos = false;
    float x = 25;  ///< Pixels from the right edge of the screen.
    float y = 25;  ///< Without effect.

    void onPointerPress(engine::PointerEvent& event) override;
    void onPointerClick(engine::PointerEvent& event) override;

    static void describe(engine::Type<ButtonSprite>& type);

protected:
    bool answers() const;

private:
    void onFrame() override;
    void sendMessage() const;
};

/// The same, or with `openURL` a link to a web page.
class ButtonWebLink : public ButtonSprite {
public:
    bool openURL = false;
    std::string URL;  ///< An empty one opens nothing.

    void openLink();
    void onPointerPress(engine::PointerEvent& event) override;
    void onPointerClick(engine::PointerEvent& event) override;

    static void describe(engine::Type<ButtonWebLink>& type);
};

/// What a quit button calls.
class closedemo : public engine::Component {
public:
    void CloseDemo();

    static void describe(engine::Type<closedemo>& type);
};

/// What a button with a web address calls.
class Misc : public engine::Component {
public:
    void OpenURL(const std::string& url);

    static void describe(engine::Type<Misc>& type);
};
