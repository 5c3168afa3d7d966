#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

// What the operating system is asked without a window.
namespace engine {

/// Where this user's saves and preferences for `product` belong. The folder may not exist yet.
std::filesystem::path userDataFolder(const std::string& product);
/// A number that differs from start to start.
std::uint32_t machineTickCount();

/// Returns once the file's bytes are on the disk; false when they are not.
bool flushToDisk(std::FILE* file);
/// Makes a rename within `folder` survive a power cut, where the system can.
void flushFolderToDisk(const std::filesystem::path& folder);

}  // namespace engine
