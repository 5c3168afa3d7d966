#pragma once

/// Makes every component type of the engine and the game known to scene files.
void registerAllTypes();
