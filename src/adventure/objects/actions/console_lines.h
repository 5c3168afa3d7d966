#pragma once

#include "engine/scene/component.h"

using TextList = engine::List<std::string>;

/// How a component's own lines are translated and spoken.
struct LineStyle {
    /// With `useSplitMode` and this narrator, each line begins with its own narrator in two digits.
    static constexpr int narratorPerLine = -1;

    bool useStringDataBase = false;  ///< Lines are codes of the string table.
    bool useSplitMode = false;       ///< Lines are "English/Portuguese" pairs.
    int narrator = 0;
    bool typeEffect = false;

    /// Clears the console and queues the lines.
    void show(const TextList& lines) const;
};

enum class Typing { Off, On };

/// Replaces the line that shows.
void showLine(const std::string& text, float seconds, Typing typing = Typing::Off);
void queueLine(const std::string& text, float seconds, Typing typing = Typing::Off);
/// Queues the pick-up line of that number's row in the object table, if it has one.
void queuePickUpLine(int number);
/// Clears the console and queues the lines as they stand, seven seconds each.
void showPlainLines(const TextList& lines, bool typed);
/// Holds the game, and keeps deselections from clearing the console, until its lines are read. Then play goes on.
engine::Routine holdGameForLines();
/// Switches the object off one frame after play has gone on.
engine::Routine switchOffInPlay(engine::Ref<engine::Object> object);
