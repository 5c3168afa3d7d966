#pragma once

#include "shell/feedback/console_msg.h"
#include "shell/language/string_data_base.h"

/// What a weapon says on the console, by the codes of the string table.
namespace WeaponLine {

inline constexpr int OutOfAmmo = 50;
inline constexpr int Reloading = 51;
inline constexpr int BeforeFireModes = 51;  ///< A fire mode's line has this code plus the mode.
inline constexpr float showTime = 1;

inline void show(int code, float time = showTime) {
    Console_Msg::showMsg(StringDataBase::getString(code), Narrator::Plain, time);
}

/// Gives way to a line that is being read.
inline void showIfFree(int code, float time = showTime) {
    if (!Console_Msg::isShowingMsg()) show(code, time);
}

}  // namespace WeaponLine
