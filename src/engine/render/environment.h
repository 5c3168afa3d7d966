#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

/// What lies behind everything: assets/skies/NAME.yaml, or a map in place. The scene's sun is drawn on it.
struct Sky {
    static constexpr AssetFormat format{"skies", ".yaml"};

    Color zenith = Color::bytes(62, 118, 200);
    Color horizon = Color::bytes(196, 216, 234);
    Color ground = Color::bytes(112, 108, 92);  ///< Also the light that comes back up from the land.
    float clouds = 0.4f;                        ///< The share of the sky that they cover.
    Color cloudColor;
    float sunSize = 1.5f;  ///< Degrees across; 0 hides it.

    static void describe(Type<Sky>& type);
};

using SkyRef = AssetRef<Sky>;

enum class AmbientMode {
    Sky = 0,       ///< From the sky's own colours.
    Gradient = 1,  ///< From the sky, equator and ground colours.
    Flat = 3,      ///< `ambientColor` from every side.
    Custom = 4,    ///< The light that the scene's file gave it, whatever has been set since.
};

/// The light that reaches everything from above, from the sides and from below.
struct AmbientLight {
    Color above, around, below;
};

/// A scene's sky, ambient light and fog. Of several, the one enabled last holds.
class Environment : public Component {
public:
    SkyRef sky;
    AmbientMode ambientMode = AmbientMode::Gradient;
    Color ambientColor{0.5f, 0.5f, 0.5f};
    Color ambientSkyColor{0.56f, 0.58f, 0.62f};
    Color ambientEquatorColor{0.47f, 0.47f, 0.48f};
    Color ambientGroundColor{0.34f, 0.33f, 0.31f};
    Color fogColor = Color::bytes(196, 216, 234);
    float fogDistance = 0;  ///< Metres at which fog hides half of what is there; 0 for none.

    /// The one in force. A scene without any gets one.
    static Environment& current();

    AmbientLight ambient() const;

    static void describe(Type<Environment>& type);

private:
    void onEnable() override;
    void onDisable() override;

    void keepFirstAmbient();

    std::optional<AmbientLight> firstAmbient;
};

}  // namespace engine
