#include "engine/scene/describe/names.h"

#include <cctype>
#include <string_view>

#include "engine/input/key.h"

namespace engine {

// The text ends in "X = &Buzzer::restTime]", "X = (& Buzzer::instance)]" or, for a nameless value, "X = (Mode)7]".
std::string nameInSignature(const char* signature) {
    std::string_view text(signature);
    text = text.substr(0, text.find_last_not_of(")]") + 1);

    std::size_t start = text.size();
    while (start > 0 && (std::isalnum(static_cast<unsigned char>(text[start - 1])) || text[start - 1] == '_')) --start;
    text.remove_prefix(start);
    return text.empty() || std::isdigit(static_cast<unsigned char>(text.front())) ? "" : std::string(text);
}

EnumNames enumNames(Key) {
    EnumNames names;
    for (Key key : allKeys()) names.emplace_back(static_cast<int>(key), keyName(key));
    return names;
}

}  // namespace engine
