/*
 * Answers the engine's questions to the operating system with Linux and glibc calls: folders,
 * process number, durable file writing and the main loop. A save that must survive a power cut
 * goes through createFile, flushToDisk and replaceFile, in that order.
 */
#include "engine/platform/machine.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {

const Host host{.openGlEs = true, .pacesFrames = false};

void returnFreedMemory() {
    malloc_trim(0);
}

std::filesystem::path userDataFolder(const std::string& product) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset, as the XDG rules ask.
    if (dataHome && *dataHome) return std::filesystem::path(dataHome) / product;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local" / "share" / product;
}

std::filesystem::path programFolder() {
    std::error_code unknown;
    // With the error code given, an unreadable link yields an empty path instead of an exception.
    return std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path();
}

std::uint32_t processNumber() {
    return static_cast<std::uint32_t>(getpid());
}

std::FILE* createFile(const std::filesystem::path& file) {
    return std::fopen(file.c_str(), "wb");
}

bool flushToDisk(std::FILE* file) {
    // fflush only hands the bytes to the kernel; fsync waits for the disk.
    return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

std::error_code replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code problem;
    std::filesystem::rename(from, to, problem);
    // The new name lasts only once its folder is synced too. A failed rename skips this.
    if (int folder = problem ? -1 : open(to.parent_path().c_str(), O_RDONLY | O_DIRECTORY); folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return problem;
}

void loadOpenGl() {}

void runMainLoop(std::function<bool()> frame) {
    while (frame()) {
    }
}

void showFatalError(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
}

}  // namespace engine
