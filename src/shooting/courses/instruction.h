#pragma once

#include "engine/scene/component.h"
#include "shell/language/string_data_base.h"

class Player_FPS;

/// One of the instructor's lines.
struct InstructorLine {
    Bilingual text;
    float seconds = 0;  ///< 0 for the console's default.
};

/// What the courses, the drill and the tour share: an instructor who takes the game to talk, and gives it back.
class Instruction : public engine::Component {
public:
    bool runOnEnable = false;
    engine::Ref<Player_FPS> player;

    /// True stops weapons, clicks and saving; false gives them back.
    void lockGame(bool lockGameMode);
    void unlockGame() { lockGame(false); }

    static void describe(engine::Type<Instruction>& type);

protected:
    /// Queues a line in the instructor's voice.
    static void say(const std::string& text, float seconds = 0);
    static void say(const InstructorLine& line) { say(line.text.text(), line.seconds); }

    /// Whether the current language is one that the instructor has lines in.
    static bool speaksTheLanguage();
    /// The answer to Escape: drops the lines, and undoes the pause that the same key has just begun.
    static void breakOff();
};
