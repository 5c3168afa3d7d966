/*
 * Replaces files whole by writing a temporary neighbour and renaming it over the target, and reads
 * files up to a size limit. Each step of a write first asks mayTake(), where tests can inject a
 * failure or run code in between. Failures travel as error codes taken from errno and end as text
 * in WriteResult.
 */
#include "engine/storage/files.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <utility>

#include "engine/platform/machine.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::optional<WriteStep> failingStep;
std::optional<WriteStep> interruptedStep;
std::function<void()> interruption;
unsigned writesBegun = 0;

bool mayTake(WriteStep step) {
    if (interruptedStep == step) {
        // Cleared before the call, so a safe write made by the interruption does not set it off
        // again.
        interruptedStep.reset();
        std::exchange(interruption, nullptr)();
    }
    if (failingStep == step) errno = ENOSPC;
    return failingStep != step;
}

std::error_code lastError() {
    // Falls back to EIO, since a code of 0 would read as success.
    return {errno ? errno : EIO, std::generic_category()};
}

std::error_code writeToDisk(const fs::path& file, std::string_view bytes) {
    std::FILE* stream = mayTake(WriteStep::Create) ? createFile(file) : nullptr;
    if (!stream) return lastError();

    // fwrite returns 0 for an empty block, so empty content must skip it to count as written.
    bool written = mayTake(WriteStep::Write) &&
                   (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream) == 1) &&
                   mayTake(WriteStep::Flush) && flushToDisk(stream);
    // Taken before fclose, which may change errno. A failed close counts as well, but does not
    // hide an earlier problem.
    std::error_code problem = written ? std::error_code() : lastError();
    if (std::fclose(stream) != 0 && !problem) problem = lastError();
    return problem;
}

}  // namespace

WriteResult writeFileSafely(const fs::path& file, std::string_view bytes) {
    fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // The third write of process 12 to `a.txt` uses `a.txt.12-3.tmp`. Being in the same folder
    // keeps the rename on one file system.
    fs::path temporary = fs::path(file) += fmt::format(".{}-{}.tmp", processNumber(), ++writesBegun);

    std::error_code problem;
    fs::create_directories(folder, problem);
    if (!problem) problem = writeToDisk(temporary, bytes);
    if (!problem && !mayTake(WriteStep::Rename)) problem = lastError();
    if (!problem) problem = replaceFile(temporary, file);
    if (!problem) return {};

    std::error_code ignored;
    fs::remove(temporary, ignored);
    return {fmt::format("{} could not be written: {}", file.string(), problem.message())};
}

void failWritesAt(std::optional<WriteStep> step) {
    failingStep = step;
}

void interruptNextWriteAt(WriteStep step, std::function<void()> meanwhile) {
    interruptedStep = step;
    interruption = std::move(meanwhile);
}

std::optional<std::string> readFile(const fs::path& file, std::size_t sizeLimit) {
    std::error_code problem;
    std::uintmax_t size = fs::file_size(file, problem);
    if (problem || size > sizeLimit) return std::nullopt;

    std::string bytes(size, '\0');
    // A file that shrank since its size was taken gives a short read and so no result.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool fileExists(const fs::path& file) {
    std::error_code problem;
    return fs::is_regular_file(file, problem);
}

}  // namespace engine
