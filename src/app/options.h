#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/platform.h"

/// The command line that the game and its tools share.
struct Options {
    std::string scene;  ///< A scene's name, or a path that ends in ".yaml"; empty for the program's start.
    engine::PlatformKind platform = engine::PlatformKind::Desktop;
    std::optional<engine::Vec2i> window;
    std::filesystem::path data;  ///< Empty for the user's data folder.
    std::optional<std::uint32_t> seed;
    bool authoring = false;
    bool help = false;
    bool version = false;

    /// Takes the options that it knows out of `words`. Throws when one has a bad value.
    void take(std::vector<std::string>& words);
    engine::PlatformInfo platformInfo() const;

    static const char* const helpText;
};

/// Takes `name` out of `words` and tells whether it was there.
bool takeFlag(std::vector<std::string>& words, const std::string& name);
/// Takes `name` and the word after it out of `words`.
std::optional<std::string> takeOption(std::vector<std::string>& words, const std::string& name);
/// The same for a whole number within limits.
std::optional<long long> takeNumber(std::vector<std::string>& words, const std::string& name, long long least,
                                    long long most);
