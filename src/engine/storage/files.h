#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct [[nodiscard]] WriteResult {
    std::string problem;  ///< Empty when the file was written.

    explicit operator bool() const { return problem.empty(); }
};

/// The steps of a safe write, in order.
enum class WriteStep { Create, Write, Flush, Rename };

/// Writes a temporary file, flushes it to disk and renames it, making the folder if need be. Whatever happens, the
/// file afterwards is the whole old one or the whole new one. The temporary file's name is this write's own, so that
/// two programs writing the same file at once each put a whole file in its place; a failed write removes only it.
WriteResult writeFileSafely(const std::filesystem::path& file, std::string_view bytes);

/// Makes every safe write fail at that step, as a full disk would; for tests.
void failWritesAt(std::optional<WriteStep> step);
/// Runs `meanwhile` once, just before the next safe write takes that step, as another program writing at the same
/// time would; for tests.
void interruptNextWriteAt(WriteStep step, std::function<void()> meanwhile);

/// Empty when it is no regular file, cannot be read, or is larger than `sizeLimit`.
std::optional<std::string> readFile(const std::filesystem::path& file, std::size_t sizeLimit = 256u << 20);

bool fileExists(const std::filesystem::path& file);

}  // namespace engine
