/*
 * Passes small requests from the shooting code to the shell's shared instances, testing for
 * Control_0 and Gui_Control before using them, so that where one is absent its calls do nothing.
 */
#include "shooting/weapons/shell_services.h"

#include "engine/engine.h"
#include "shell/feedback/flash_color.h"
#include "shell/game/control_0.h"
#include "shell/game/gui_control.h"

using namespace engine;

bool developerKeysOn() {
    // Delete works even where there is no Control_0.
    return input::held(Key::Delete) || (Control_0::instance && Control_0::instance->debug);
}

void playKeySound() {
    if (Gui_Control::instance) Gui_Control::instance->Play_Sound(HubSound::Confirm);
}

void playOnHub(const AudioClipRef& clip) {
    if (clip && Gui_Control::instance) Gui_Control::instance->Play_Sound(clip);
}

void setCrosshairHidden(bool hidden) {
    if (Gui_Control::instance) Gui_Control::instance->hideCH = hidden;
}

void hurtPlayer(const AudioClipRef& sound) {
    constexpr float flashTime = 1;
    playOnHub(sound);
    Flash_Color::flash(Flash::Failed, flashTime);
}
