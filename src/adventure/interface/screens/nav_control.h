#pragma once

#include <array>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "shell/actions_block.h"

/// Where the player is, as a save keeps it.
struct NavState {
    int worldIndex = 0;  ///< Positions in the controller's lists, from 0.
    int levelIndex = 0;
    int wepIndex = 0;
    // The pose of the screen's walker; empty when it has none.
    std::optional<std::array<float, 3>> enterPosition = std::array<float, 3>{};
    std::optional<std::array<float, 4>> enterRotation = std::array<float, 4>{};
    bool cameraFpsAttachCam = true;
    bool fpsLockMove = false;
};

/// Switches between the screens of its scene, of which one is on at a time.
class Nav_Control : public engine::Component {
public:
    static inline engine::Ref<Nav_Control> instance;
    static inline bool isNavigating = false;  ///< Until the new screen's view has cleared.
    static inline engine::Ref<engine::Object> currentWorld, currentLevel;
    static inline engine::Ref<engine::Object> enterPointLevel;  ///< Where the player enters; empty to stay put.
    static inline int enterActLevel = 0;                        ///< What the walker plays on arrival.
    static inline bool skipFade = false;

    /// For a start on being enabled: waits until no move, menu or load holds the game, and then for the frame's end.
    static engine::Routine untilGameIsFree();

    ObjectList particles;
    engine::Ref<engine::Object> universe;  ///< On while any screen is current.
    ObjectList worlds;
    ObjectList levels;       ///< The screens, the first one first.
    ObjectList enterPoints;  ///< Those that a scene switch can name.
    engine::Ref<engine::Object> firstEnterPointLevel;
    engine::AudioClipRef defaultNavSound;
    float timeBetweenFade = 0;

    bool isParticles = false;
    int currentWorldIndex = 0, currentLevelIndex = 0, currentEnterPointIndex = 0;

    /// A `level` that is no screen is refused with an error line.
    void navigateToTarget(engine::Ref<engine::Object> level, engine::Ref<engine::Object> enterPoint = {},
                          int enterAct = 0, bool fadeOutIn = true, const engine::AudioClipRef& som = {});
    void setWorld(int worldIndex);   ///< From 1; 0 for none.
    void setLevel(int levelIndex);   ///< From 0.
    void particlesStart(int index);  ///< From 1; 0 for none.
    void toggleRain() { particlesStart(isParticles ? 0 : 1); }
    void setUniverse(bool active) { setShown(universe, active); }
    void resetAll();
    void closeAll();
    void openAllListed() { switchOn(levels); }
    void closeListedChild();
    void refreshNavPanel(bool Up, bool Left, bool Right, bool Back);

    void saveValues(NavState& state) const;
    void loadValues(const NavState& state);

    static void describe(engine::Type<Nav_Control>& type);

private:
    void onWake() override;
    void onStart() override;
    void onDestroy() override;

    engine::Routine moveTo(engine::Ref<engine::Object> level);
};
