/*
 * Declares the one call that registers the adventure's object components.
 */
#pragma once

void registerAdventureObjectTypes();
