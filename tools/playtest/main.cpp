/*
 * Plays one script against the game and tells by the exit code whether it passed. run reads the
 * options, starts the driver and plays the file, and each kind of failure is an exception that
 * main prints before it returns 1.
 */
#include <fmt/format.h>

#include "app/build_info.h"
#include "engine/core/error.h"
#include "support/driver/driver.h"
#include "support/driver/script.h"

namespace {

constexpr const char* usage =
    "usage: playtest [OPTIONS] SCRIPT\n"
    "Plays a script against the game, with no window. docs/playtest.md lists the commands.\n"
    "  --fps N            simulated frames a second (60)\n"
    "  --bare             leave the start scene out\n"
    "  --verbose          print the log\n"
    "  --scene FILE.yaml  play that file as the first level\n";

int run(std::vector<std::string> words) {
    DriverOptions options;
    options.take(words);
    // Comes before the checks on the words, so that help and version need no script.
    if (options.help || options.version) {
        fmt::print("{}", options.help ? std::string(usage) + Options::helpText : productVersion() + "\n");
        return 0;
    }
    // Checked before the count, so that a mistyped option is named instead of being taken for a
    // second script.
    for (const std::string& word : words) {
        if (word.starts_with("--")) throw engine::Error("there is no option '{}'; see --help", word);
    }
    if (words.size() != 1) throw engine::Error("one script is needed; see --help");

    Driver driver(options);
    runScriptFile(driver, words.front());
    std::vector<std::string> errors = driver.takeErrors();
    // A script whose commands all succeed still fails if errors are left in the log; the first one
    // is shown.
    if (!errors.empty()) throw engine::Error("the log says: {}", errors.front());
    return 0;
}

}  // namespace

int main(int count, char** arguments) {
    try {
        return run({arguments + 1, arguments + count});
    } catch (const std::exception& problem) {
        // Puts the script's own output ahead of the message when both streams go to the same
        // place.
        std::fflush(stdout);
        fmt::print(stderr, "{}\n", problem.what());
        return 1;
    }
}
