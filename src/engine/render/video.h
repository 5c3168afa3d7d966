#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"

namespace engine {

enum class ShadowMode { Off, Hard, Soft };
enum class ShadowResolution { Low, Medium, High, VeryHigh };
enum class Anisotropy {
    Off,
    On,      ///< For tiled surfaces, such as floors and walls.
    Forced,  ///< For every texture of a mesh, and stronger.
};

/// What trades the picture's quality against its cost. Changes show in the next picture.
struct VideoSettings {
    ShadowMode shadows = ShadowMode::Hard;
    int shadowCascades = 2;  ///< Up to 4.
    ShadowResolution shadowResolution = ShadowResolution::Low;
    float shadowDistance = 60;  ///< Metres.
    Anisotropy anisotropy = Anisotropy::Off;
    int pixelLights = 1;  ///< Live lamps beyond this number light the corners of meshes only.
    bool softParticles = false;
    int samples = 2;           ///< Multisampling; 0 for none.
    int textureSizeLimit = 0;  ///< Each step halves the textures of meshes.

    int preset = 1;  ///< The index of the preset that was chosen last.
};

/// The running world's.
VideoSettings& video();

/// "Low", "Custom", "High" and "Best". "Custom" holds the first values of `VideoSettings`.
std::vector<std::string> qualityPresetNames();
void selectQualityPreset(int index);

/// Draws the world as it stands, with the interface, at `scale` times the screen's size or as near to it as the
/// machine can. Works without a window too; throws where there is no OpenGL ES 3.
Picture captureScreen(int scale = 1);

}  // namespace engine
