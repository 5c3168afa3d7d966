#pragma once

#include <filesystem>
#include <string>
#include <vector>

std::string productVersion();
/// The hand-made assets first, so that an artist's file wins over one that the build made.
std::vector<std::filesystem::path> assetFolders();
