#include <fmt/format.h>

#include "app/build_info.h"
#include "app/game.h"
#include "app/options.h"
#include "engine/core/error.h"
#include "engine/platform/window_platform.h"
#include "engine/render/graphics.h"

namespace {

constexpr const char* usage =
    "usage: tenring [OPTIONS]\n"
    "A first-person shooting range.\n";

void play(const Options& options) {
    engine::WindowPlatform machine(options.platformInfo(), options.window);
    machine.soundDevice = engine::openSoundDevice();
    Game game(machine, options.scene);
    game.world().drawing = true;
    engine::graphics();  // Even a scene with nothing to show gets its picture.
    game.begin();
    while (!machine.quitting()) game.world().frame(machine.waitForNextFrame());
    game.world().announceQuit();
}

void run(std::vector<std::string> words) {
    Options options;
    options.take(words);
    if (!words.empty()) throw engine::Error("there is no option '{}'; see --help", words.front());
    if (options.help) {
        fmt::print("{}{}", usage, Options::helpText);
    } else if (options.version) {
        fmt::print("{}\n", productVersion());
    } else {
        play(options);
    }
}

}  // namespace

int main(int count, char** arguments) {
    try {
        run({arguments + 1, arguments + count});
        return 0;
    } catch (const std::exception& problem) {
        fmt::print(stderr, "tenring: {}\n", problem.what());
        return 1;
    }
}
