#pragma once

// Numbers that the whole game shares. They are plain integers because scene files and saves hold them as such.

/// `Control_0::gameMode`.
namespace Mode {
inline constexpr int Idle = 0;  ///< Start-up, menus, loading, saving and the pause.
inline constexpr int Play = 1;
inline constexpr int Busy = 2;     ///< A scripted sequence holds the game.
inline constexpr int Inspect = 3;  ///< The inspect panel or the opened inventory.
inline constexpr int Dialogue = 4;
}  // namespace Mode

/// What `Control_0::GameMode` can be asked.
namespace Allows {
inline constexpr int Interaction = 0;
inline constexpr int FreePlay = 5;
inline constexpr int Saving = 10;  ///< Loading too.
}  // namespace Allows

/// Who speaks on the console. That chooses the colour, the portrait and the sounds.
namespace Narrator {
inline constexpr int Plain = 0;
inline constexpr int Red = 1;
inline constexpr int Green = 2;
inline constexpr int Blue = 3;
inline constexpr int Character = 4;
inline constexpr int Black = 5;
inline constexpr int White = 6;
inline constexpr int Lime = 7;
inline constexpr int Cyan = 8;
inline constexpr int NeverTyped = 9;
inline constexpr int Announcer = 10;
inline constexpr int Instructor = 11;
}  // namespace Narrator

/// The colour codes of `Flash_Color`.
namespace Flash {
inline constexpr int None = -1;
inline constexpr int Stop = 0;
inline constexpr int Failed = 1;
inline constexpr int Passed = 2;
}  // namespace Flash

/// The indexes of `GuiSound`'s table.
namespace UiSound {
inline constexpr int Hover = 0;  ///< Also a refusal.
inline constexpr int Click = 1;
inline constexpr int Effect = 2;
inline constexpr int Value = 4;
inline constexpr int NextPage = 5;
inline constexpr int PreviousPage = 6;
inline constexpr int Page = 7;
inline constexpr int AdvertNotice = 8;
inline constexpr int AdvertThanks = 9;
}  // namespace UiSound

/// The indexes of `Gui_Control::Sounds` that code names.
namespace HubSound {
inline constexpr int Confirm = 0;
inline constexpr int NoMusic = 0;
inline constexpr int MenuMusic = 1;
inline constexpr int DefaultMusic = 2;
}  // namespace HubSound
