#include "app/build_info.h"

#include "engine/platform/machine.h"

std::string productVersion() {
    return TENRING_VERSION;
}

// A build that is run where it was made names its folders in full, and a packaged one from the program's own.
std::vector<std::filesystem::path> assetFolders() {
    return {engine::programFolder() / TENRING_SOURCE_ASSETS, engine::programFolder() / TENRING_BUILT_ASSETS};
}
