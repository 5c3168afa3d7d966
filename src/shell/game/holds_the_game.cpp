#include "shell/game/holds_the_game.h"

#include "shell/game/control_0.h"

void HoldsTheGame::takeTheGame() {
    if (Control_0::gameMode != Mode::Play || Control_0::gamePaused) return;
    Control_0::gameMode = Mode::Busy;
    holding = true;
}

void HoldsTheGame::onDisable() {
    if (std::exchange(holding, false) && Control_0::gameMode == Mode::Busy) Control_0::gameMode = Mode::Play;
}
