#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {
class Light;
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine

/// Makes a light flicker or pulse.
class LightEffect : public engine::Component {
public:
    static constexpr float derived = -1;

    engine::Ref<engine::Light> light;
    float intensityVar = 0.3f, rangeVar = 0.1f;  ///< Added and taken away, in the light's own units.
    float randomVar = 0.1f;                      ///< The greatest share by which chance weakens that.
    float freqRPM = 5;                           ///< Cycles a second, despite its name.
    float freqOffSet = 0;                        ///< Radians; -1 for a random one.
    float maxIntensity = derived, maxRange = derived;

    float intensityLight = 0, rangeLight = 0;  ///< The light's own, at the start.
    float amplitude = 0;

    static void describe(engine::Type<LightEffect>& type);

private:
    void onStart() override;
    void onFrame() override;
    float varied(float base, float variation, float limit) const;
};

/// Gives a mesh its glossy or its plain material, by one switch for the whole game.
class MeshMaterial : public engine::Component {
public:
    static inline bool i = true;  ///< The glossy ones are in use.

    engine::Ref<engine::MeshRenderer> mesh;
    engine::MaterialRef matSimple, matSpecular;

    void setMat();
    static void toogleAllMats();

    static void describe(engine::Type<MeshMaterial>& type);

private:
    void onWake() override { setMat(); }
};

namespace Fundamentals {

/// Lets its object drift about the place where it was enabled.
class PositionNoise : public engine::Component {
public:
    bool local = false;
    engine::Vec3 power;  ///< Metres from one end of the drift to the other.
    float speed = 0;
    int seed = 0;  ///< 0 for a random one.
    float m_master = 1;

    engine::Vec3 m_initPosition, m_positionResult;

    float master() const { return m_master; }
    void setMaster(float value) { m_master = value; }

    static void describe(engine::Type<PositionNoise>& type);

private:
    void onWake() override;
    void onEnable() override;
    void onFrame() override;
};

}  // namespace Fundamentals

/// Feigns depth on a flat screen: its object shrinks as it moves up.
class Scale2D : public engine::Component {
public:
    bool active = false;
    float scaleZero = 0;  ///< The scale at the bottom of the screen; 0 works it out from the scale at the start.
    float scaleRate = 1;
    bool clamp = false;
    float scaleMin = 0.5f, scaleMax = 2;

    static void describe(engine::Type<Scale2D>& type);

private:
    void onStart() override;
    void onFrame() override;
    float shrinkage() const;
};

/// Mirrors a sprite to and fro: the cheapest of animations.
class SpriteMirror : public engine::Component {
public:
    bool active = true;
    bool runOnEnable = true;
    bool mirrorX = true, mirrorY = false;
    float interval = 0.1f;                       ///< Seconds of game time.
    engine::Ref<engine::SpriteRenderer> sprite;  ///< The object's own when empty.

    static void describe(engine::Type<SpriteMirror>& type);

private:
    void onEnable() override;
    engine::Routine runScript();
};
