#pragma once

#include "behaviours/wiring/scene_actions.h"

class LightEffect;

/// Switches other objects along with its own.
class EnableDisableToggle : public engine::Component {
public:
    bool isActive = true;
    bool runOnEnable = false;
    ObjectList EnableObjs_onEnable, DisableObjs_onEnable;
    bool runOnDisable = false;
    ObjectList EnableObjs_onDisable, DisableObjs_onDisable;

    static void describe(engine::Type<EnableDisableToggle>& type);

private:
    void onEnable() override;
    void onDisable() override;
};

/// Once it is disabled, or a parent is switched off, its own object stays off.
class AutoDisable : public engine::Component {
public:
    bool disable = true;
    bool destroy = false;  ///< Removes this component instead, and does nothing else.
    bool enableObjs = false;
    ObjectList enableThese;
    bool disableObjs = false;
    ObjectList disableThese;

    static void describe(engine::Type<AutoDisable>& type);

private:
    void onDisable() override;
};

/// Runs its actions when it is enabled, on some platforms or shadow settings only.
class IfSettings : public engine::Component {
public:
    struct Actions : ActionsBlock {
        bool enableEffects = false, disableEffects = false;
        engine::List<engine::Ref<LightEffect>> lightEffects;

        static void describe(engine::Type<Actions>& type);
    };

    bool isActive = true;
    bool runIfMoreQuality = false;  ///< When `shadowQuality` is at least the player's setting.
    bool runIfLessQuality = false;  ///< When it is at most that.
    int shadowQuality = 0;
    bool runIfAndroid = false, runIfNotAndroid = false;
    bool disableOnComplete = false;
    Actions actions;

    void run();

    static void describe(engine::Type<IfSettings>& type);

private:
    void onEnable() override;
    bool settingsMatch() const;
};

/// Sets the game's mode.
class GameMode : public Cued {
public:
    int gameModeTo = 1;
    float delay = 0;  ///< Seconds of game time; being switched off acts at once.

    void setGameMode();

    static void describe(engine::Type<GameMode>& type);

private:
    void onCue() override { callAfter("setGameMode", delay); }
    void onDisable() override;
};

/// Locks or frees the cursor, and hides or shows the crosshair, as its object is switched.
class CursorLock : public engine::Component {
public:
    bool runOnEnable = true, runOnDisable = false;
    bool forceLock = false;
    bool useCursor = false;
    bool lockOnEnable = false, unlockOnEnable = false, lockOnDisable = false, unlockOnDisable = false;
    bool useCrossHair = false;
    bool hideCHOnEnable = false, showCHOnEnable = false, hideCHOnDisable = false, showCHOnDisable = false;

    void cursorLock(bool locked);
    void crossHairHide(bool hidden);

    static void describe(engine::Type<CursorLock>& type);

private:
    void onEnable() override;
    void onDisable() override;
};

/// Shows or hides the hub's final panel as its object is switched.
class EnableFinalPanel : public engine::Component {
public:
    bool isActive = true;
    bool runOnEnable = false, activateOnEnable = false, disableOnEnable = false;
    bool runOnDisable = false, activateOnDisable = false, disableOnDisable = false;

    static void describe(engine::Type<EnableFinalPanel>& type);

private:
    void onEnable() override;
    void onDisable() override;
};
