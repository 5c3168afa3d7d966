/*
 * Declares the one call that registers the puzzles' component types.
 */
#pragma once

void registerPuzzleTypes();
