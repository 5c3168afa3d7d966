#pragma once

#include "engine/scene/component.h"

class Character;

/// A component that brings the player to its object before it does anything: the walker walks, turns and plays an act,
/// and the first-person player only turns the view.
class Approach : public engine::Component {
public:
    bool waitPath = false;
    bool waitLook = false;
    bool forceWaitMode = false;     ///< Holds the game while the walker is busy.
    bool interruptPrevAct = false;  ///< Ends an act that is under way instead of waiting for it.
    int waitAct = 0;                ///< Below 0: the wait ends at the act's effect moment instead of at its end.
    engine::Ref<engine::Object> pathTarget, lookTarget;  ///< The own object when empty.

    bool waitingPathLook = false;
    bool triggerAct = false;  ///< The awaited act has reached its effect moment.

    virtual void actTrigger(int act);
    /// Stops every routine and undoes nothing.
    virtual void stopAll();

    static void describe(engine::Type<Approach>& type);

protected:
    /// What one wait is to do.
    struct Plan {
        bool walk = false;
        bool turn = false;
        bool act = false;
        int actNumber = 0;
        /// A click waits for the walker's last act to be reported finished, and always holds the game for a turn of
        /// the view.
        bool clicked = false;
    };

    /// Marks a wait as running and starts it. One with nothing to do has ended when this returns.
    void beginWait(engine::Routine wait);
    engine::Routine bringPlayer(Plan plan);

    /// The mode to go back to, shared by all components of the class.
    virtual int& rememberedMode() = 0;
    /// Has the walker's effect moments sent here.
    virtual void becomeWalkersTarget() = 0;
    /// `goBack`: the wait has taken the game.
    virtual void onArrival(bool goBack) = 0;

private:
    bool takeGame();
    engine::Routine awaitWalker(bool Character::*finished, bool* goBack);
    engine::Object& orSelf(const engine::Ref<engine::Object>& target) const { return target ? *target : object(); }
};
