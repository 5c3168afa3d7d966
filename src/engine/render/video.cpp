/*
 * Holds the table of quality presets and passes settings and screen captures through to the
 * graphics object.
 */
#include "engine/render/video.h"

#include "engine/core/list.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

struct Preset {
    const char* name;
    VideoSettings settings;
};

const List<Preset>& presets() {
    // Values follow the field order of VideoSettings, and omitted ones keep their defaults.
    // "Custom" must stay at index 1, the default of `preset`.
    static const List<Preset> all{
        {"Low", {ShadowMode::Off, 0, ShadowResolution::Low, 0, Anisotropy::Off, 0, false, 0, 1}},
        {"Custom", {}},
        {"High", {ShadowMode::Soft, 4, ShadowResolution::High, 150, Anisotropy::On, 8, true, 4}},
        {"Best", {ShadowMode::Soft, 4, ShadowResolution::VeryHigh, 150, Anisotropy::Forced, 10, true, 8}},
    };
    return all;
}

}  // namespace

VideoSettings& video() {
    return graphics().video;
}

std::vector<std::string> qualityPresetNames() {
    std::vector<std::string> names;
    for (const Preset& preset : presets()) names.push_back(preset.name);
    return names;
}

void selectQualityPreset(int index) {
    video() = presets()[index].settings;
    // Must come after the copy, which overwrites `preset` with the table's default of 1.
    video().preset = index;
}

Picture captureScreen(int scale) {
    return graphics().capture(scale);
}

}  // namespace engine
