#pragma once

#include "engine/scene/component.h"

// What a save keeps of the sky switch and of the puzzles.

struct SkyLightSave {
    bool modeA = true;

    static void describe(engine::Type<SkyLightSave>& type);
};

struct JigSawPuzzleSav {
    bool puzzleSolved = false;

    static void describe(engine::Type<JigSawPuzzleSav>& type);
};

struct BlockPuzzleSav {
    bool puzzleSolved = false;

    static void describe(engine::Type<BlockPuzzleSav>& type);
};

struct SlidePuzzleSav {
    bool puzzleSolved = false;

    static void describe(engine::Type<SlidePuzzleSav>& type);
};
