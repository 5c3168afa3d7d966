#include "engine/platform/machine.h"

#include <emscripten.h>

#include <utility>

// The other halves of these are in tools/ports/page/page.js.
namespace engine {
namespace {

std::function<bool()> nextFrame;

void runFrame() {
    try {
        if (nextFrame()) return;
    } catch (const std::exception& problem) {
        showFatalError(problem.what());
    }
    emscripten_cancel_main_loop();
    nextFrame = nullptr;
    EM_ASM(Module.onGameEnded());
}

}  // namespace

// A phone's screen has three pixels to a point and more than a phone's GPU can shade at a steady rate; the view gets
// as many as a 1280 by 720 screen, and the interface all of them.
const Host host{.openGlEs = true, .pacesFrames = true, .largestViewPixels = 1280 * 720, .sizedByPage = true};

std::filesystem::path userDataFolder(const std::string&) {
    return "/saves";
}

std::filesystem::path programFolder() {
    return "/";
}

// Each page has files of its own.
// A page's memory only grows: what is freed stays for the program's own reuse.
void returnFreedMemory() {}

std::uint32_t processNumber() {
    return 0;
}

std::FILE* createFile(const std::filesystem::path& file) {
    return std::fopen(file.c_str(), "wb");
}

bool flushToDisk(std::FILE* file) {
    return std::fflush(file) == 0;
}

// Files live in memory. The page copies them to the browser's database in one transaction.
std::error_code replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code problem;
    std::filesystem::rename(from, to, problem);
    if (!problem) EM_ASM(Module.keepFiles());
    return problem;
}

void loadOpenGl() {}

void runMainLoop(std::function<bool()> frame) {
    nextFrame = std::move(frame);
    emscripten_set_main_loop(runFrame, 0, false);
}

void showFatalError(const std::string& text) {
    EM_ASM(Module.onAbort(UTF8ToString($0)), text.c_str());
}

}  // namespace engine
