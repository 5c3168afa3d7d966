/*
 * Claims the game by moving the shared mode from Play to Busy, and notes the take-over count at
 * that moment so that onDisable can tell whether the claim still stands.
 */
#include "shell/game/holds_the_game.h"

#include "engine/engine.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "shell/game/control_0.h"

void HoldsTheGame::onEnable() {
    shownAt = engine::realTime();
    group = &object().require<engine::CanvasGroup>();
    group->interactable = false;
    takeTheGame();
}

void HoldsTheGame::onFrame() {
    takeTheGame();  // A course may hand the game back while the panel shows.
    if (!group->interactable && engine::realTime() - shownAt >= settleSeconds) group->interactable = true;
}

void HoldsTheGame::takeTheGame() {
    if (Control_0::gameMode != Mode::Play || Control_0::gamePaused) return;
    Control_0::gameMode = Mode::Busy;
    holding = true;
    takeOversWhenTaken = takeOvers;
}

void HoldsTheGame::onDisable() {
    // The exchange comes first, so the claim ends even when a take-over has voided it. With a
    // count of 3 at the claim and 4 now, the mode stays as it is.
    const bool stillOurs = std::exchange(holding, false) && takeOvers == takeOversWhenTaken;
    if (stillOurs && Control_0::gameMode == Mode::Busy) Control_0::gameMode = Mode::Play;
}

void HoldsTheGame::describe(engine::Type<HoldsTheGame>& type) {
    using T = HoldsTheGame;
    type.members<&T::takeOvers, &T::holding, &T::takeOversWhenTaken>();
}
