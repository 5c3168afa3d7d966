#pragma once

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
}

/// For a panel that wants the player's whole attention over play, as an advert offer does. While it shows, play waits
/// in the busy mode, so the sticks, the look pad, the buttons and the weapon rest as they do under the other menus;
/// play comes back when it goes. Over a menu, a pause or a course that is talking it leaves the mode alone.
/// It comes unasked, so for its first moments it takes no tap: one meant for the game does not land on its buttons.
class HoldsTheGame : public engine::Component {
public:
    static constexpr double settleSeconds = 0.6;

    /// A script takes the game for itself, from under any panel that holds it: the panel gives nothing back.
    static void takenOver() { ++takeOvers; }

    static void describe(engine::Type<HoldsTheGame>& type);

private:
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;

    void takeTheGame();

    static inline int takeOvers = 0;
    bool holding = false;
    int takeOversWhenTaken = 0;
    double shownAt = 0;  ///< Real time.
    engine::CanvasGroup* group = nullptr;
};
