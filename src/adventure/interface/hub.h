#pragma once

#include "shell/game/gui_control.h"

/// The hub of the interface, which is there from the start scene on.
inline Gui_Control& hub() {
    return *Gui_Control::instance;
}
