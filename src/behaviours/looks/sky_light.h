#pragma once

#include "adventure/interface/saves/small_records.h"
#include "behaviours/wiring/scene_actions.h"
#include "engine/render/environment.h"

/// Flips the scene between two lighting set-ups, such as day and night. It is saved with the game.
class SkyLight : public Cued {
public:
    struct Mode {
        engine::SkyRef skyBox;  ///< The sky stays as it is when empty.
        engine::AmbientMode ambientMode = engine::AmbientMode::Sky;
        engine::Color ambientColor, ambientSkyColor, ambientEquatorColor, ambientGroundColor;
        ObjectList disableObjs, enableObjs, toggleObjs;

        static void describe(engine::Type<Mode>& type);
    };

    bool toggleMode = false;     ///< A cue flips the set-up; without it a cue applies `ModeA`.
    bool modeA = true;           ///< Which set-up is in force.
    bool updateOnEnable = true;  ///< The next enabling applies the set-up in force, and is no cue.
    bool alwaysUpdateOnEnable = false;
    Mode ModeA, ModeB;

    Mode currentMode;

    /// With `update` it applies the set-up in force; without, it answers a cue.
    void run(bool update);
    SkyLightSave saveValues(SkyLightSave record) const;
    void loadValues(const SkyLightSave& record);

    static void describe(engine::Type<SkyLight>& type);

private:
    void onEnable() override;
    void onDisable() override;
    void onCue() override { run(false); }
    void apply(const Mode& mode);
};

/// Puts a `SkyLight` into one given set-up.
class SetSkyLight : public Cued {
public:
    engine::Ref<SkyLight> skyLight;
    bool setModeA = false;

    void run();

    static void describe(engine::Type<SetSkyLight>& type);

private:
    void onCue() override { run(); }
};
