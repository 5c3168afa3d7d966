#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/driver/driver.h"
#include "support/driver/paths.h"

/// A test with a running world, empty unless `launch` says otherwise. An error line that it does not expect fails it.
class SceneTest : public testing::Test {
protected:
    /// Ends the running game and starts another with playtest's options, on the same data folder.
    void launch(const std::string& options);

    /// Adds objects, written as the list under a scene file's `objects:`. They wake at once and start in the next
    /// frame.
    void load(const std::string& objects);
    /// Runs playtest commands, which may include scripts from tests/plays/. A failed one ends the test.
    void play(const std::string& script);
    void frames(int count = 1) { driver().frames(count); }
    void seconds(double duration) { driver().seconds(duration); }

    engine::Object& object(const std::string& name) { return objectNamed(name); }
    template <class T>
    T& get(const std::string& name) {
        return object(name).require<T>();
    }

    /// Exactly one error line has been logged since the last time, and it holds `text`.
    void expectError(const std::string& text);

    Driver& driver();
    const std::filesystem::path& dataFolder() const { return data.path(); }

    void SetUp() override;
    void TearDown() override;

private:
    void shutDown();

    TemporaryFolder data;
    std::unique_ptr<Driver> running;
};

/// The folder tests/.
std::filesystem::path testsFolder();
