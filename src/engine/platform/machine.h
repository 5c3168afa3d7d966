#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

// What differs between Linux, Windows and the browser. Each has a folder here, and the build takes one of them.
namespace engine {

struct Host {
    bool openGlEs;     ///< OpenGL ES 3.0; otherwise OpenGL 3.3 core.
    bool pacesFrames;  ///< It decides by itself when a frame is due, and the program must never sleep.
    /// The most pixels that the 3D view is drawn with, where screens are sharper than its GPU can fill; 0: no limit.
    int largestViewPixels = 0;
    /// The window is a canvas on a page, and the browser decides its size. A resolution chosen for it is the 3D
    /// view's, and the interface keeps every pixel of the canvas.
    bool sizedByPage = false;
};

extern const Host host;

/// Where this user's saves and preferences for `product` belong. The folder may not exist yet.
std::filesystem::path userDataFolder(const std::string& product);
std::filesystem::path programFolder();
/// A number that differs from start to start.
std::uint32_t machineTickCount();
/// A number that no other program running on this machine has at the same time.
std::uint32_t processNumber();

/// Gives what the program has freed back to the system, where the allocator would keep it for reuse.
void returnFreedMemory();

/// Null, with `errno` set, when it cannot be made.
std::FILE* createFile(const std::filesystem::path& file);
/// Returns once the file's bytes are on the disk; false when they are not.
bool flushToDisk(std::FILE* file);
/// Puts `from` in the place of `to` in one step that survives a power cut, where the system can.
std::error_code replaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

/// Finds OpenGL's functions, once a context is current. Throws when one is missing.
void loadOpenGl();

/// Calls `frame` until it returns false. In the browser this returns at once and the calls come later, so `frame`
/// must own all that it uses.
void runMainLoop(std::function<bool()> frame);
/// Tells the player why the program cannot go on.
void showFatalError(const std::string& text);

}  // namespace engine
