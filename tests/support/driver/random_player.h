#pragma once

class Driver;

/// Does anything that a player could, at any moment, for that long: keys, clicks, drags, fingers, the pause, losing the
/// focus, saving, loading, restarting and changing the language. What it does follows from the driver's seed.
/// It stops at the first error line, and lets go of everything when it ends.
void playAtRandom(Driver& driver, double seconds);

/// Gets from wherever the game is to its main menu, as a player would: Escape, then the pause menu's restart.
/// Throws when that does not work.
void escapeToMenu(Driver& driver);
