/*
 * Turns SDL's key and button codes into the engine's keys by searching small tables of consecutive
 * codes. A key press is tried by place, by character and by meaning in turn, and letters by place
 * come last.
 */
#include "engine/platform/sdl_keys.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

/// Keys that follow one another both here and there.
struct KeyRun {
    // A scancode, a keycode or a button number, depending on the table; the three must not be
    // mixed.
    int first;
    Key key;
    int count = 1;
};

// clang-format off
constexpr KeyRun byPlace[] = {
    {SDL_SCANCODE_1, Key::Alpha1, 9}, {SDL_SCANCODE_0, Key::Alpha0}, {SDL_SCANCODE_KP_1, Key::Keypad1, 9},
    {SDL_SCANCODE_KP_0, Key::Keypad0}, {SDL_SCANCODE_KP_PERIOD, Key::KeypadPeriod},
    {SDL_SCANCODE_KP_DIVIDE, Key::KeypadDivide, 5}, {SDL_SCANCODE_KP_EQUALS, Key::KeypadEquals},
    {SDL_SCANCODE_F1, Key::F1, 12}, {SDL_SCANCODE_F13, Key::F13, 3}};

// Searched with SDL's keycodes, which follow the user's layout, unlike the scancodes above.
constexpr KeyRun byMeaning[] = {
    {SDLK_UP, Key::UpArrow}, {SDLK_DOWN, Key::DownArrow}, {SDLK_RIGHT, Key::RightArrow}, {SDLK_LEFT, Key::LeftArrow},
    {SDLK_INSERT, Key::Insert}, {SDLK_HOME, Key::Home}, {SDLK_END, Key::End}, {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown}, {SDLK_NUMLOCKCLEAR, Key::Numlock}, {SDLK_CAPSLOCK, Key::CapsLock},
    {SDLK_SCROLLLOCK, Key::ScrollLock}, {SDLK_RSHIFT, Key::RightShift}, {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RCTRL, Key::RightControl}, {SDLK_LCTRL, Key::LeftControl}, {SDLK_RALT, Key::RightAlt},
    {SDLK_LALT, Key::LeftAlt}, {SDLK_RGUI, Key::RightCommand}, {SDLK_LGUI, Key::LeftCommand},
    {SDLK_PRINTSCREEN, Key::Print}, {SDLK_APPLICATION, Key::Menu}, {SDLK_PAUSE, Key::Pause}, {SDLK_CLEAR, Key::Clear},
    {SDLK_AC_BACK, Key::Escape}};

// Kept out of byPlace so that a layout which moves the Latin letters is heeded first.
constexpr KeyRun lettersByPlace[] = {{SDL_SCANCODE_A, Key::A, 26}};

// The last run covers both side buttons: the second becomes the key after Mouse3.
constexpr KeyRun buttons[] = {
    {SDL_BUTTON_LEFT, Key::Mouse0}, {SDL_BUTTON_RIGHT, Key::Mouse1}, {SDL_BUTTON_MIDDLE, Key::Mouse2},
    {SDL_BUTTON_X1, Key::Mouse3, 2}};
// clang-format on

template <std::size_t Count>
Key lookUp(const KeyRun (&runs)[Count], int code) {
    for (const KeyRun& run : runs) {
        if (code >= run.first && code < run.first + run.count) {
            // The offset within the run carries over. The fifth code from SDL_SCANCODE_1 is 4 past
            // the first and gives the key 4 past Alpha1. This needs both sides to be consecutive
            // throughout the run.
            return static_cast<Key>(static_cast<int>(run.key) + code - run.first);
        }
    }
    return Key::None;
}

/// Up to Delete a key's code is that of its character, here as there.
Key byCharacter(int code) {
    auto key = static_cast<Key>(code);
    // Not every number up to Delete is a key, so it must also be in the list, which binary search
    // needs sorted.
    return key <= Key::Delete && std::binary_search(allKeys().begin(), allKeys().end(), key) ? key : Key::None;
}

}  // namespace

Key keyFromSdl(const SDL_Keysym& symbol) {
    // Digits go by place first, since some layouts, such as the French, type other signs on the
    // unshifted digit row. The first key found wins.
    for (Key key : {lookUp(byPlace, symbol.scancode), byCharacter(symbol.sym), lookUp(byMeaning, symbol.sym)}) {
        if (key != Key::None) return key;
    }
    // On a Cyrillic layout, say, a letter's code lies beyond Delete and nothing above matches, so
    // its place decides.
    return lookUp(lettersByPlace, symbol.scancode);
}

Key keyFromSdlButton(int button) {
    return lookUp(buttons, button);
}

}  // namespace engine
