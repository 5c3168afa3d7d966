/*
 * Registers the component types of the adventure interface with the engine, in one function that
 * lists them by area: saves, screens and scene changes, screen scripts, sprite memory and screen
 * habits, panels, and dialogue. It keeps no state and only names the types; what each one exposes
 * is written in its own class.
 */
#include "adventure/interface/types.h"

#include "adventure/interface/dialogue/talk_brother.h"
#include "adventure/interface/dialogue/talk_control.h"
#include "adventure/interface/panels/cursor_muda.h"
#include "adventure/interface/panels/inv_panel.h"
#include "adventure/interface/panels/inv_slot.h"
#include "adventure/interface/panels/label_panel.h"
#include "adventure/interface/panels/verb_panel.h"
#include "adventure/interface/saves/obj_save.h"
#include "adventure/interface/saves/sav_control.h"
#include "adventure/interface/saves/save_load_gui.h"
#include "adventure/interface/screens/free_mem_sprite.h"
#include "adventure/interface/screens/level_scripts.h"
#include "adventure/interface/screens/nav_control.h"
#include "adventure/interface/screens/nav_level.h"
#include "adventure/interface/screens/scene_control.h"
#include "adventure/interface/screens/screen_habits.h"
#include "engine/scene/describe/type.h"

// A component added to the interface needs its header included above and its name in one of these
// lists.
void registerAdventureInterfaceTypes() {
    engine::registerTypes<Sav_Control, SaveLoadGUI, Obj_Save, InitSavIndex>();
    engine::registerTypes<Nav_Control, Nav_Level, Nav_Panel, Scene_Control, Nav_Scene, Nav_Debug>();
    engine::registerTypes<NavTrigger, NavTransition, NavAnim, NavChangeTarget, Nav_Music, NavCustom>();
    // FirstPersonScreen is listed although it declares no description of its own.
    engine::registerTypes<FreeMemSprite, InitFreeMemSprite, FirstPersonScreen, SpeakerPortrait>();
    engine::registerTypes<Verb_Panel, Label_Panel, Cursor_Muda, Inv_Panel, FlashSlot, Inv_Slot>();
    engine::registerTypes<TalkDataBase, Talk_Control, Talk_Slot, TalkBrother>();
}
