#pragma once

#include <filesystem>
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
/// file afterwards is the whole old one or the whole new one.
WriteResult writeFileSafely(const std::filesystem::path& file, std::string_view bytes);

/// Makes every safe write fail at that step, as a full disk would; for tests.
void failWritesAt(std::optional<WriteStep> step);

/// Empty when it is no regular file, cannot be read, or is larger than `sizeLimit`.
std::optional<std::string> readFile(const std::filesystem::path& file, std::size_t sizeLimit = 256u << 20);

bool fileExists(const std::filesystem::path& file);

}  // namespace engine
