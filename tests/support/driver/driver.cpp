/*
 * Starts the game on a headless platform and advances it by frames of fixed length, so that time
 * depends on the count of frames and not on the clock. Input is queued on the platform for the
 * next frame, and log lines are gathered from before the game is built until after it is
 * destroyed.
 */
#include "support/driver/driver.h"

#include <algorithm>
#include <random>

#include "engine/core/error.h"

using namespace engine;

TemporaryFolder::TemporaryFolder() {
    // A name already in use makes create_directory return false, and another is drawn.
    do {
        folder = std::filesystem::temp_directory_path() / fmt::format("tenring-{:08x}", std::random_device()());
    } while (!std::filesystem::create_directory(folder));
}

TemporaryFolder::~TemporaryFolder() {
    // Takes up a failed removal, which must not throw out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void DriverOptions::take(std::vector<std::string>& words) {
    Options::take(words);
    fps = static_cast<int>(takeNumber(words, "--fps", 1, 1000).value_or(fps));
    bare |= takeFlag(words, "--bare");
    verbose |= takeFlag(words, "--verbose");
}

Driver::LogCapture::LogCapture(Driver& driver) {
    previous = setLogSink([&driver](LogLevel level, const std::string& line) {
        driver.lines.push_back(line);
        if (level == LogLevel::Error) driver.errors.push_back(line);
        if (driver.settings.verbose) fmt::print("log: {}\n", line);
    });
}

Driver::Driver(DriverOptions options) : settings(std::move(options)) {
    if (settings.data.empty()) settings.data = dataFolder.path();
    // A fixed default, so that runs without a chosen seed start alike.
    if (!settings.seed) settings.seed = 1;
    machine = std::make_unique<HeadlessPlatform>(settings.platformInfo(), settings.window.value_or(Vec2i(1280, 720)));
    game = std::make_unique<Game>(*machine, settings.scene);
    if (settings.bare && settings.scene.empty()) return;

    game->begin(settings.bare);
    // An error ends the wait early, but is fatal only if the scene has not arrived.
    if (!until([&] { return game->arrived() || !errors.empty(); }) || !game->arrived()) {
        throw Error("the scene did not start: {}", fmt::join(errors, "; "));
    }
}

Driver::~Driver() {
    world().announceQuit();
}

void Driver::frames(int count) {
    for (int i = 0; i < count; ++i) world().frame(1.0 / settings.fps);
}

void Driver::seconds(double duration) {
    // Rounds up: 0.03 s at 60 fps is 1.8, so two frames. The small deduction keeps a rounding
    // error from adding a frame.
    frames(roundToInt(std::ceil(duration * settings.fps - 1e-6)));
}

bool Driver::until(FunctionRef<bool()> condition, double timeLimit) {
    // Asks before the first step and after the last: one second at 60 fps allows 60 frames and 61
    // questions.
    for (int left = roundToInt(timeLimit * settings.fps); !condition(); --left) {
        if (left <= 0) return false;
        frames();
    }
    return true;
}

void Driver::setKey(Key key, bool down) {
    push({down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, key});
}

void Driver::pointAt(Vec2 place) {
    push({InputEvent::Type::PointerAt, Key::None, place});
}

void Driver::moveMouse(Vec2 pixels) {
    push({InputEvent::Type::MouseMotion, Key::None, pixels});
}

std::vector<std::string> Driver::takeErrors() {
    // Filtering here lets allowError also cover lines logged before it.
    std::erase_if(errors, [&](const std::string& line) {
        auto inLine = [&](const std::string& text) { return line.find(text) != line.npos; };
        return std::any_of(allowedErrors.begin(), allowedErrors.end(), inLine);
    });
    return std::exchange(errors, {});
}
