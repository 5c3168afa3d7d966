/*
 * Keeps typed settings in a map that is filled from the file once, on construction, and written
 * back as a whole by `save`. In between, reads and changes touch the map alone. `set` and `remove`
 * note whether anything really differs, and without such a note `save` does nothing. Escaping
 * keeps tabs and line ends out of keys and texts, which lets the loader split on them.
 */
#include "engine/storage/preferences.h"

#include <fmt/format.h>

#include <cfloat>
#include <cmath>

#include "engine/core/text.h"

// One line a value: its type, its key and the value, parted by tabs.
namespace engine {
namespace {

constexpr std::size_t largestFile = 1 << 20;
// The two strings run in step: a character in the first is written as a backslash and the
// character at the same index in the second.
constexpr std::string_view special = "\\\t\n\r", standIns = "\\tnr";

std::string escape(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        std::size_t index = special.find(c);
        if (index != special.npos) escaped += '\\';
        escaped += index != special.npos ? standIns[index] : c;
    }
    return escaped;
}

std::string unescape(std::string_view escaped) {
    std::string text;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        // Read from the left, two characters at a time for a pair, so an escaped backslash
        // followed by n becomes a backslash and an n, not a line end. A backslash before anything
        // else is kept as it is.
        bool pair = escaped[i] == '\\' && i + 1 < escaped.size() && standIns.find(escaped[i + 1]) != standIns.npos;
        text += pair ? special[standIns.find(escaped[++i])] : escaped[i];
    }
    return text;
}

}  // namespace

Preferences::Preferences(std::filesystem::path path) : file(std::move(path)) {
    // Reads through `file`, as `path` has been moved from. Without contents the settings start out
    // empty.
    for (const std::string& line : split(readFile(file, largestFile).value_or(""), '\n')) readLine(line);
}

void Preferences::readLine(const std::string& line) {
    std::vector<std::string> words = split(line, '\t');
    if (words.size() != 3) return;

    std::string key = unescape(words[1]);
    if (words[0] == "text") {
        values[key] = unescape(words[2]);
    } else if (auto whole = parseInt(words[2]); words[0] == "int" && whole && *whole == static_cast<int>(*whole)) {
        values[key] = static_cast<int>(*whole);
    } else if (auto number = parseNumber(words[2]); words[0] == "float" && number && std::abs(*number) <= FLT_MAX) {
        values[key] = static_cast<float>(*number);
    }
}

template <class T>
const T* Preferences::find(const std::string& key) const {
    auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

bool Preferences::hasInt(const std::string& key) const {
    return find<int>(key) != nullptr;
}

bool Preferences::hasFloat(const std::string& key) const {
    return find<float>(key) != nullptr;
}

int Preferences::getInt(const std::string& key, int fallback) const {
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

float Preferences::getFloat(const std::string& key, float fallback) const {
    const float* value = find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::getText(const std::string& key, const std::string& fallback) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : fallback;
}

void Preferences::set(const std::string& key, const Stored& value) {
    auto [entry, added] = values.try_emplace(key, value);
    // Storing an equal value again marks nothing, while the int 1 replacing the float 1 does, as
    // the types differ.
    changed |= added || entry->second != value;
    entry->second = value;
}

void Preferences::remove(const std::string& key) {
    changed |= values.erase(key) > 0;
}

WriteResult Preferences::save() {
    if (!changed) return {};

    std::string text;
    for (const auto& [key, value] : values) {
        if (const int* whole = std::get_if<int>(&value)) {
            text += fmt::format("int\t{}\t{}\n", escape(key), *whole);
        } else if (const float* number = std::get_if<float>(&value)) {
            text += fmt::format("float\t{}\t{}\n", escape(key), *number);
        } else {
            text += fmt::format("text\t{}\t{}\n", escape(key), escape(std::get<std::string>(value)));
        }
    }
    WriteResult result = writeFileSafely(file, text);
    // A failed write leaves the changes marked, so the next call tries again.
    changed = !result;
    return result;
}

}  // namespace engine
