/*
 * Declares the one call that registers the kit's component types.
 */
#pragma once

void registerKitTypes();
