#pragma once

#include "engine/scene/component.h"

/// For a panel that wants the player's whole attention over play, as an advert offer does. While it shows, play waits
/// in the busy mode, so the sticks, the look pad, the buttons and the weapon rest as they do under the other menus;
/// play comes back when it goes. Over a menu, a pause or a course that is talking it leaves the mode alone.
class HoldsTheGame : public engine::Component {
    void onEnable() override { takeTheGame(); }
    void onFrame() override { takeTheGame(); }  // A course may hand the game back while the panel shows.
    void onDisable() override;

    void takeTheGame();

    bool holding = false;
};
