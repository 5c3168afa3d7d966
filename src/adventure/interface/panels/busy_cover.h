#pragma once

#include "shell/actions_block.h"
#include "shell/game/control_0.h"

/// Lays `cover` over a panel while a sequence or a dialogue holds the game. A pause leaves it as it is.
inline void updateBusyCover(const engine::Ref<engine::Object>& cover, bool& covered, bool panelShown) {
    const int mode = Control_0::gameMode;
    if (panelShown && mode == Mode::Idle) return;
    covered = panelShown && mode != Mode::Play && mode != Mode::Inspect;
    setShown(cover, covered);
}
