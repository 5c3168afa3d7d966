#pragma once

#include "adventure/objects/characters/character.h"
#include "shell/vocabulary.h"

/// The character that the player steers by pointing and clicking.
class Player_PF : public Character {
public:
    bool lockPlayer = false;  ///< Walks are refused, and count as finished.

    static inline engine::Ref<Player_PF> selectedPlayer;
    static inline engine::Ref<engine::NavAgent> selectedAgent;
    static inline int gameModeBeforeTriggerAct = Mode::Play;

    /// The selected walker on a screen that is played with one; otherwise null.
    static Player_PF* inPlay();

    void selectPlayer(bool reset);
    void resetState() override;
    /// Sets that mode as soon as the walker is not acting.
    void restoreGameModeAfterAct(int gameModePreviousTrigger);
    void cancelRestoreGameModeAfterAct() { modeRestore.stop(); }

    static void describe(engine::Type<Player_PF>& type);

private:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    bool movePlayer(engine::Vec3 destinationPosition) override;
    void stopPlayer() override;
    engine::Routine navigateWaypoints() override;
    engine::Animator* drivenAnimator() const override { return animator.get(); }
    engine::Routine restoreModeWhenStill();

    engine::RoutineHandle modeRestore;
};
