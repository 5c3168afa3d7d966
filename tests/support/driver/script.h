#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/list.h"
#include "engine/scene/value.h"

class Driver;

/// A word of a script. Quotes make it a text, whatever it looks like.
struct Word {
    std::string text;
    bool quoted = false;

    /// `none`, a list such as `[1,2,3]`, an object by its path from the root, or else the text.
    engine::Value value() const;
    double number() const { return engine::Value(text).toNumber(); }
};

using Words = engine::List<Word>;

struct Command {
    std::string name;
    int leastWords, mostWords;  ///< After the name.
    /// Throws to fail the script.
    void (*run)(Driver& driver, const Words& words);
};

/// Every command but `include`, `repeat` and `end`.
const std::vector<Command>& commands();

/// Throws, naming the file and the line, at the first failed check, unknown command or error line in the log.
void runScript(Driver& driver, const std::string& text, const std::filesystem::path& file);
void runScriptFile(Driver& driver, const std::filesystem::path& file);
