/*
 * Hands the shell's types to engine::registerTypes in seven calls, grouped roughly as the headers
 * are: game, feedback, language, settings, cameras and, in two calls, touch. The function keeps no
 * state and returns nothing; its whole content is the lists of names.
 */
#include "shell/types.h"

#include "engine/scene/describe/type.h"
#include "shell/cameras/cam_control.h"
#include "shell/cameras/camera_position.h"
#include "shell/cameras/followers.h"
#include "shell/feedback/console_msg.h"
#include "shell/feedback/fade_tela.h"
#include "shell/feedback/flash_color.h"
#include "shell/feedback/gui_sound.h"
#include "shell/game/control_0.h"
#include "shell/game/custom_input_module.h"
#include "shell/game/gui_control.h"
#include "shell/game/holds_the_game.h"
#include "shell/language/string_data_base.h"
#include "shell/language/translated.h"
#include "shell/settings/inputs.h"
#include "shell/settings/settings_control.h"
#include "shell/touch/button_android.h"
#include "shell/touch/gestures.h"
#include "shell/touch/input_android_gui.h"

// A type that is added to the shell goes into one of these lists, and its header among the
// includes, because a template argument has to be declared at this point.
void registerShellTypes() {
    engine::registerTypes<Control_0, CustomInputModule, Indestrutivel, UpdateVersion, Gui_Control, HoldsTheGame>();
    engine::registerTypes<Console_Msg, ZIRO, Skip, Flash_Color, Fade_Tela, GuiSound>();
    engine::registerTypes<StringDataBase, StringGUI, SpriteLanguage, Caption>();
    engine::registerTypes<SettingsControl, Inputs, InputGuiButton, PressInputKey>();
    engine::registerTypes<Cam_Control, CameraPosition, HeadCamera, EditorCamera, FollowObj, FollowGameObj>();
    engine::registerTypes<InputAndroid, ButtonAndroid, InputAndroidGUI, EnableAndroidGUI>();
    engine::registerTypes<Drag_MT, Inspect_Zoom, PinchZoom, Arrasta_Touch>();
}
