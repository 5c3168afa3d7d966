/*
 * Registers the kit's component types with the engine.
 */
#include "kit/types.h"

#include "engine/scene/describe/type.h"
#include "kit/levels.h"
#include "kit/main_menu.h"
#include "kit/save_game_control.h"
#include "kit/save_obj.h"
#include "kit/scene_control.h"
#include "kit/screen_fade.h"

void registerKitTypes() {
    using namespace KVAssets;
    // A new kit component has to be added to one of these lists.
    engine::registerTypes<SaveObj, SaveGameControl, SceneControl, SceneLoad, ScreenFade>();
    engine::registerTypes<LevelControl, LevelNavigation, LevelNavPanel, MainMenu>();
}
