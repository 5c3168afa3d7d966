/*
 * Declares the one call that registers the adventure interface's component types with the engine.
 */
#pragma once

void registerAdventureInterfaceTypes();
