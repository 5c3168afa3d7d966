/*
 * Turns command-line words into `Options`, and those into the `PlatformInfo` that the engine
 * starts with. The helpers remove what they recognise from the shared word list, so whatever
 * remains afterwards is unknown and left for the caller to judge. Bad values throw an `Error` that
 * names the option.
 */
#include "app/options.h"

#include <algorithm>

#include "app/build_info.h"
#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/platform/machine.h"

using namespace engine;

namespace {

constexpr const char* productName = "Tenring";

PlatformKind readPlatform(const std::string& name) {
    if (name == "desktop") return PlatformKind::Desktop;
    if (name == "touch") return PlatformKind::Touch;
    if (name == "browser") return PlatformKind::Browser;
    throw Error("--platform takes desktop, touch or browser, not '{}'", name);
}

Vec2i readWindowSize(const std::string& text) {
    constexpr int smallest = 64, largest = 16384;
    std::vector<std::string> sides = split(text, 'x');
    Vec2i size;
    for (int i = 0; i < 2; ++i) {
        // A wrong number of sides or an unreadable one becomes 0, which the range check rejects:
        // `1280` fails just as `10x720` does.
        long long side = sides.size() == 2 ? parseInt(sides[i]).value_or(0) : 0;
        if (side < smallest || side > largest) throw Error("--window takes a size such as 1280x720, not '{}'", text);
        size[i] = static_cast<int>(side);
    }
    return size;
}

}  // namespace

const char* const Options::helpText =
    "  --scene NAME       skip the splash and the menu: indoor, outdoor, episode, puzzles, workshop or kit\n"
    "  --platform KIND    behave as on a desktop, touch or browser platform\n"
    "  --window WxH       stay in a window of that size\n"
    "  --data DIR         keep saves and preferences in that folder\n"
    "  --seed N           start the random numbers from N\n"
    "  --authoring        draw the markers that help in building scenes\n"
    "  --help, --version\n";

bool takeFlag(std::vector<std::string>& words, const std::string& name) {
    return std::erase(words, name) > 0;
}

// The last of several values wins: `--seed 1 --seed 2` yields 2 and removes all four words. The
// next word is taken whatever it looks like, so `--scene --help` asks for a scene named `--help`.
std::optional<std::string> takeOption(std::vector<std::string>& words, const std::string& name) {
    std::optional<std::string> value;
    for (auto at = words.begin(); (at = std::find(at, words.end(), name)) != words.end();
         at = words.erase(at, at + 2)) {
        // Without this check the erase would reach past the end of the list.
        if (at + 1 == words.end()) throw Error("{} needs a value", name);
        value = at[1];
    }
    return value;
}

std::optional<long long> takeNumber(std::vector<std::string>& words, const std::string& name, long long least,
                                    long long most) {
    std::optional<std::string> text = takeOption(words, name);
    if (!text) return std::nullopt;
    std::optional<long long> number = parseInt(*text);
    if (!number || *number < least || *number > most) {
        throw Error("{} takes a whole number from {} to {}, not '{}'", name, least, most, *text);
    }
    return number;
}

// Options with values go before the flags, so that a value spelled like a flag stays with its
// option. An absent option leaves its field as it was.
void Options::take(std::vector<std::string>& words) {
    if (auto name = takeOption(words, "--scene")) scene = *name;
    if (auto kind = takeOption(words, "--platform")) platform = readPlatform(*kind);
    if (auto size = takeOption(words, "--window")) window = readWindowSize(*size);
    if (auto folder = takeOption(words, "--data")) data = *folder;
    // The upper limit keeps the cast from losing bits.
    if (auto number = takeNumber(words, "--seed", 0, UINT32_MAX)) seed = static_cast<std::uint32_t>(*number);
    authoring |= takeFlag(words, "--authoring");
    help |= takeFlag(words, "--help");
    version |= takeFlag(words, "--version");
}

PlatformInfo Options::platformInfo() const {
    PlatformInfo info;
    info.kind = platform;
    info.authoring = authoring;
    info.productName = productName;
    info.version = productVersion();
    info.dataFolder = data.empty() ? userDataFolder(productName) : data;
    // This tests presence, not value: `--seed 0` is used as given.
    info.tickCount = seed ? *seed : machineTickCount();
    return info;
}
