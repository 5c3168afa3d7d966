#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The numbers are stored in the player's preferences: never change one. `None` is never down.
// clang-format off
enum class Key : int {
    None = 0, Backspace = 8, Tab, Clear = 12, Return, Pause = 19, Escape = 27, Space = 32, Quote = 39, Plus = 43,
    Comma, Minus, Period, Slash, Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Semicolon = 59, Equals = 61, LeftBracket = 91, Backslash, RightBracket, BackQuote = 96, A, B, C, D, E, F, G, H, I,
    J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Delete = 127, Keypad0 = 256, Keypad1, Keypad2, Keypad3,
    Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9, KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus,
    KeypadPlus, KeypadEnter, KeypadEquals, UpArrow, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp,
    PageDown, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15, Numlock = 300, CapsLock, ScrollLock,
    RightShift, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt, RightCommand, LeftCommand, Print = 316,
    Menu = 319, Mouse0 = 323, Mouse1, Mouse2, Mouse3, Mouse4,
};
// clang-format on

inline constexpr int keyCodeLimit = static_cast<int>(Key::Mouse4) + 1;

/// Every key, in ascending order of code.
const std::vector<Key>& allKeys();
/// "LeftShift", "Alpha1", "None"; the number for a code that has no name.
std::string keyName(Key key);
/// Ignores case.
std::optional<Key> keyNamed(std::string_view name);

/// 0 left, 1 right, 2 middle.
inline Key mouseButton(int index) {
    return static_cast<Key>(static_cast<int>(Key::Mouse0) + index);
}

}  // namespace engine
