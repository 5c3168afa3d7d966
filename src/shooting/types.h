/*
 * Declares the single call that registers the shooting component types.
 */
#pragma once

void registerShootingTypes();
