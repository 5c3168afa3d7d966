/*
 * Keeps one table that ties key codes to their names and answers the lookups from it. The runs of
 * consecutive codes are spread into a sorted map on first use, and the key list, the name of a
 * code and the code of a name are all read from that map. A key added to the enum has to be added
 * to the runs too, or it is missing from the list and its name comes out as a number.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/text.h"

namespace engine {
namespace {

/// The names of keys whose codes follow one another.
struct Run {
    Key first;
    const char* names;
};

// Each name takes the code after the one before it, so the names must keep the enum's order and a
// gap needs a new run: Clear is 12, Return 13, and Pause at 19 starts afresh.
constexpr Run runs[] = {
    {Key::None, "None"},
    {Key::Backspace, "Backspace Tab"},
    {Key::Clear, "Clear Return"},
    {Key::Pause, "Pause"},
    {Key::Escape, "Escape"},
    {Key::Space, "Space"},
    {Key::Quote, "Quote"},
    {Key::Plus, "Plus Comma Minus Period Slash Alpha0 Alpha1 Alpha2 Alpha3 Alpha4 Alpha5 Alpha6 Alpha7"},
    {Key::Alpha8, "Alpha8 Alpha9"},
    {Key::Semicolon, "Semicolon"},
    {Key::Equals, "Equals"},
    {Key::LeftBracket, "LeftBracket Backslash RightBracket"},
    {Key::BackQuote, "BackQuote A B C D E F G H I J K L M N O P Q R S T U V W X Y Z"},
    {Key::Delete, "Delete"},
    {Key::Keypad0, "Keypad0 Keypad1 Keypad2 Keypad3 Keypad4 Keypad5 Keypad6 Keypad7 Keypad8 Keypad9"},
    {Key::KeypadPeriod, "KeypadPeriod KeypadDivide KeypadMultiply KeypadMinus KeypadPlus KeypadEnter"},
    {Key::KeypadEquals, "KeypadEquals UpArrow DownArrow RightArrow LeftArrow Insert Home End PageUp PageDown"},
    {Key::F1, "F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12 F13 F14 F15"},
    {Key::Numlock, "Numlock CapsLock ScrollLock RightShift LeftShift RightControl LeftControl RightAlt"},
    {Key::LeftAlt, "LeftAlt RightCommand LeftCommand"},
    {Key::Print, "Print"},
    {Key::Menu, "Menu"},
    {Key::Mouse0, "Mouse0 Mouse1 Mouse2 Mouse3 Mouse4"},
};

const std::map<Key, std::string>& names() {
    static const auto table = [] {
        std::map<Key, std::string> result;
        for (const Run& run : runs) {
            int code = static_cast<int>(run.first);
            for (const std::string& name : split(run.names, ' ')) result[static_cast<Key>(code++)] = name;
        }
        return result;
    }();
    return table;
}

}  // namespace

const std::vector<Key>& allKeys() {
    static const auto keys = [] {
        std::vector<Key> result;
        for (const auto& entry : names()) result.push_back(entry.first);
        return result;
    }();
    return keys;
}

std::string keyName(Key key) {
    auto found = names().find(key);
    return found != names().end() ? found->second : std::to_string(static_cast<int>(key));
}

// The lengths must match too, so "F1" does not find F10. The number that `keyName` gives for an
// unnamed code is not found here.
std::optional<Key> keyNamed(std::string_view name) {
    // Taken as unsigned because `tolower` is undefined for most negative values.
    auto alike = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const auto& [key, known] : names()) {
        if (std::equal(name.begin(), name.end(), known.begin(), known.end(), alike)) return key;
    }
    return std::nullopt;
}

}  // namespace engine
