/*
 * Reads the command line, then prints the help or the version, or opens the window and runs the
 * game until the platform wants to quit. `run` parses and chooses, `Program` owns the window and
 * the game, and the main loop calls `frame` until it returns false. A standard exception that
 * reaches `main` becomes an error message and exit code 1.
 */
#include <fmt/format.h>

#include "app/build_info.h"
#include "app/game.h"
#include "app/options.h"
#include "engine/core/error.h"
#include "engine/platform/machine.h"
#include "engine/platform/window_platform.h"
#include "engine/render/graphics.h"

namespace {

constexpr const char* usage =
    "usage: tenring [OPTIONS]\n"
    "A first-person shooting range.\n";

/// The game in its window.
class Program {
public:
    explicit Program(const Options& options) : machine(options.platformInfo(), options.window) {
        machine.soundDevice = engine::openSoundDevice();
        game.emplace(machine, options.scene);
        game->world().drawing = true;
        engine::graphics();  // Even a scene with nothing to show gets its picture.
        game->begin();
    }

    /// Tells whether there is to be another.
    bool frame() {
        game->world().frame(machine.waitForNextFrame());
        // Quitting is announced before the loop is told to stop, so the world still hears of it.
        if (machine.quitting()) game->world().announceQuit();
        return !machine.quitting();
    }

private:
    // Declared before `game`, so it is built first and destroyed last; the world is built on it.
    engine::WindowPlatform machine;
    std::optional<Game> game;
};

void run(std::vector<std::string> words) {
    Options options;
    options.take(words);
    // `take` has removed what it knows, so a leftover word is an error, even next to `--help`.
    if (!words.empty()) throw engine::Error("there is no option '{}'; see --help", words.front());
    if (options.help) {
        fmt::print("{}{}", usage, Options::helpText);
    } else if (options.version) {
        fmt::print("{}\n", productVersion());
    } else {
        engine::runMainLoop([program = std::make_shared<Program>(options)] { return program->frame(); });
    }
}

}  // namespace

int main(int count, char** arguments) {
    try {
        run({arguments + 1, arguments + count});
        return 0;
    } catch (const std::exception& problem) {
        engine::showFatalError(fmt::format("tenring: {}", problem.what()));
        return 1;
    }
}
