#include "adventure/interface/screens/screen_habits.h"

#include "engine/engine.h"
#include "shell/feedback/console_msg.h"
#include "shell/game/control_0.h"
#include "shell/game/gui_control.h"
#include "shooting/weapons/display/wep_gui.h"
#include "shooting/weapons/firearm/weapon.h"

using namespace engine;

void FirstPersonScreen::onEnable() {
    Control_0::instance->lockCursor(true);
    if (!WepGUI::instance) return;
    hadAimPoint = WepGUI::instance->useAimPoint;
    WepGUI::instance->aimPoint(false);
}

void FirstPersonScreen::onDisable() {
    if (WepGUI::instance) WepGUI::instance->useAimPoint = hadAimPoint;
    // In mode 0 a load, a restart or a change of scene is taking the screen away, and sees to the rest itself.
    if (Control_0::gameMode == Mode::Idle || !Control_0::instance || !Gui_Control::instance) return;
    if (Weapon::currentWeapon) Weapon::currentWeapon->drop();
    Control_0::instance->unLockCursor();
}

void SpeakerPortrait::swapPortraits() {
    if (!Console_Msg::instance) return;
    std::swap(portrait, Console_Msg::instance->portraitsSprite[Console_Msg::narratorPortrait]);
}

void SpeakerPortrait::describe(Type<SpeakerPortrait>& type) {
    type.members<&SpeakerPortrait::portrait>();
}
