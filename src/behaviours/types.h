/*
 * Declares the one call that registers the behaviour components with the engine.
 */
#pragma once

void registerBehaviourTypes();
