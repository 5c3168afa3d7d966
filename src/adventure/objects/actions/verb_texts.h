#pragma once

#include "shell/actions_block.h"

/// The texts that come with "Trigger_Verb".
namespace VerbText {
inline constexpr const char* Trigger = "Trigger";
inline constexpr const char* Override = "AllowOverride";  ///< The receiver has already chosen to listen.
inline constexpr const char* Combine = "Combine";
inline constexpr const char* Enabled = "OnEnable";
inline constexpr const char* Disabled = "OnDisable";
inline constexpr const char* Enter = "Enter";
inline constexpr const char* Exit = "Exit";

/// Whether `mode` is one of the nine dialogue triggers, and `verb` is its name.
template <class Receiver>
bool isTalkTrigger(const std::string& verb, Receiver mode) {
    int digit = static_cast<int>(mode) - static_cast<int>(Receiver::talkTrigger1) + 1;
    return digit >= 1 && verb == "talkTrigger" + std::to_string(digit);
}
}  // namespace VerbText

/// Sends "Trigger_Verb" to an object that is expected to answer it.
void requireTrigger(engine::Object& target, const char* verb = VerbText::Trigger);
void requireTrigger(const ObjectList& targets);
