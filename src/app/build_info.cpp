#include "app/build_info.h"

std::string productVersion() {
    return TENRING_VERSION;
}

std::vector<std::filesystem::path> assetFolders() {
    return {TENRING_SOURCE_DIR "/assets", TENRING_BUILD_DIR "/assets"};
}
