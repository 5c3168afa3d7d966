/*
 * Gives the engine its Windows services: folders, memory, files that survive a crash, the main
 * loop and the last error message. The functions stand alone and share no state.
 */
#include "engine/platform/machine.h"

#include <SDL.h>
#include <io.h>
#include <malloc.h>
#include <shlobj.h>
#include <windows.h>

#include <memory>

namespace engine {

const Host host{.openGlEs = false, .pacesFrames = false};

std::filesystem::path userDataFolder(const std::string& product) {
    wchar_t folder[MAX_PATH] = L".";
    SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, folder);
    return std::filesystem::path(folder) / product;
}

std::filesystem::path programFolder() {
    // SDL allocates this string, so it must be released with SDL_free; null falls back to the
    // working folder.
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetBasePath(), SDL_free);
    return folder ? folder.get() : ".";
}

void returnFreedMemory() {
    _heapmin();
}

std::uint32_t processNumber() {
    return GetCurrentProcessId();
}

// By its wide name: the user's folder may hold letters that the system's code page lacks.
std::FILE* createFile(const std::filesystem::path& file) {
    return _wfopen(file.c_str(), L"wb");
}

bool flushToDisk(std::FILE* file) {
    // The order matters: fflush hands the C library's buffer to Windows, and only then can _commit
    // push it to the disk.
    return std::fflush(file) == 0 && _commit(_fileno(file)) == 0;
}

std::error_code replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Without the replace flag an existing `to` would make the move fail. An empty error code
    // means success.
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return {};
    return {static_cast<int>(GetLastError()), std::system_category()};
}

void runMainLoop(std::function<bool()> frame) {
    while (frame()) {
    }
}

// The game has no console of its own.
void showFatalError(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tenring", text.c_str(), nullptr);
}

}  // namespace engine
