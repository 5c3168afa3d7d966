#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/options.h"
#include "engine/core/log.h"
#include "engine/platform/headless_platform.h"

/// A new, empty folder that is removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

struct DriverOptions : Options {
    int fps = 60;
    bool bare = false;     ///< Leaves the start scene out; without a scene the world begins empty.
    bool verbose = false;  ///< Prints the whole log.

    void take(std::vector<std::string>& words);
};

/// Runs the real game with no window, a simulated frame at a time.
class Driver {
public:
    /// Returns once the scene that the options name is running.
    explicit Driver(DriverOptions options);
    ~Driver();

    void frames(int count = 1);
    void seconds(double duration);  ///< Of real time.
    /// Steps until `condition` holds, and tells whether it did in time.
    bool until(engine::FunctionRef<bool()> condition, double timeLimit = 60);

    // Raw input. It arrives in the next frame; nothing here steps.
    void setKey(engine::Key key, bool down);
    void pointAt(engine::Vec2 place);
    void moveMouse(engine::Vec2 pixels);
    void push(const engine::InputEvent& event) { machine->push(event); }

    /// Error lines that hold `text` no longer count as failures.
    void allowError(const std::string& text) { allowedErrors.push_back(text); }
    /// The error lines, not allowed, since the last call.
    std::vector<std::string> takeErrors();
    bool hasErrors() const { return !errors.empty(); }
    const std::vector<std::string>& log() const { return lines; }

    engine::World& world() { return game->world(); }
    engine::HeadlessPlatform& platform() { return *machine; }
    const DriverOptions& options() const { return settings; }

private:
    /// Sends the log to the driver for as long as it lives.
    struct LogCapture {
        explicit LogCapture(Driver& driver);
        ~LogCapture() { engine::setLogSink(std::move(previous)); }

        engine::LogSink previous;
    };

    DriverOptions settings;
    TemporaryFolder dataFolder;
    std::vector<std::string> lines, errors, allowedErrors;
    LogCapture capture{*this};
    std::unique_ptr<engine::HeadlessPlatform> machine;
    std::unique_ptr<Game> game;
};
