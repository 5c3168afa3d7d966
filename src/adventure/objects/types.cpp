/*
 * Makes the adventure's object components known to the engine's type registry. One function passes
 * their classes to registerTypes, grouped by role: clicking, inventory, actions, receivers and
 * characters. The headers are needed in full because the classes are template arguments whose
 * descriptions get used.
 */
#include "adventure/objects/types.h"

#include "adventure/objects/actions/obj_action.h"
#include "adventure/objects/actions/obj_trigger.h"
#include "adventure/objects/actions/simple_triggers.h"
#include "adventure/objects/characters/anim_trigger_event.h"
#include "adventure/objects/characters/npc_pf.h"
#include "adventure/objects/characters/player_pf.h"
#include "adventure/objects/characters/shop_puzzle.h"
#include "adventure/objects/clicking/cursor_obj.h"
#include "adventure/objects/clicking/hover_light.h"
#include "adventure/objects/clicking/obj_game.h"
#include "adventure/objects/clicking/obj_interact.h"
#include "adventure/objects/inventory/item_texts.h"
#include "adventure/objects/inventory/obj_control.h"
#include "adventure/objects/inventory/obj_custom.h"
#include "adventure/objects/inventory/obj_data_base.h"
#include "adventure/objects/receivers/obj_pick_up.h"
#include "adventure/objects/receivers/receivers.h"
#include "engine/scene/describe/type.h"

// A new component of these folders has to be added to a group here, with its header included
// above. The receivers shown to scenes by name, such as ObjDoor, come in through this list.
void registerAdventureObjectTypes() {
    engine::registerTypes<Obj_Game, Cursor_Obj, HoverLight, MoveToClickPoint, Obj_Interact, Obj_Sound>();
    engine::registerTypes<Obj_Control, Obj_Custom, ObjDataBase, ItemTexts>();
    engine::registerTypes<Obj_Action, SetRunTimes, Obj_Trigger, ObjTriggerOld, Obj_Visible>();
    engine::registerTypes<ObjPickUp, ObjCombine, ObjDoor, ObjChangeBackground, Obj_Inspect, Obj_NavTarget>();
    engine::registerTypes<Player_PF, NPC_PF, AnimTriggerEvent, ShopPuzzle>();
}
