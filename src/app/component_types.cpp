/*
 * Gathers the type registration of the engine and every game module into one call, which runs them
 * in a fixed order, the engine's own types first.
 */
#include "app/component_types.h"

#include "adventure/interface/types.h"
#include "adventure/objects/types.h"
#include "behaviours/types.h"
#include "engine/types.h"
#include "kit/types.h"
#include "puzzles/types.h"
#include "shell/types.h"
#include "shooting/types.h"

void registerAllTypes() {
    engine::registerEngineTypes();
    registerBehaviourTypes();
    registerKitTypes();
    registerPuzzleTypes();
    registerShellTypes();
    registerAdventureObjectTypes();
    registerAdventureInterfaceTypes();
    registerShootingTypes();
}
