#include "shooting/courses/instruction.h"

#include "adventure/interface/saves/sav_control.h"
#include "engine/engine.h"
#include "shell/feedback/console_msg.h"
#include "shell/game/control_0.h"
#include "shell/game/holds_the_game.h"
#include "shooting/weapons/player/player_fps.h"

using namespace engine;

void Instruction::lockGame(bool lockGameMode) {
    // A routine goes on during a pause, whose end would bring the old mode back.
    int& mode = Control_0::gamePaused ? Control_0::gameModePrevious : Control_0::gameMode;
    mode = lockGameMode ? Mode::Busy : Mode::Play;
    if (lockGameMode) HoldsTheGame::takenOver();
    Sav_Control::instance->allowSaveGame = !lockGameMode;
}

void Instruction::say(const std::string& text, float seconds) {
    Console_Msg::showMsgSeq(text, Narrator::Instructor, seconds);
}

bool Instruction::speaksTheLanguage() {
    return StringDataBase::inPortuguese() || StringDataBase::language() == StringDataBase::Languages::English;
}

void Instruction::breakOff() {
    Control_0::instance->lockCursor(true);
    // Escape may have ended a pause instead, or no longer be the pause key.
    if (Control_0::gamePaused) Control_0::instance->pauseGame(false);
    Console_Msg::showMsg();
}

void Instruction::describe(Type<Instruction>& type) {
    using T = Instruction;
    type.members<&T::runOnEnable, &T::player, &T::lockGame, &T::unlockGame>();
}
