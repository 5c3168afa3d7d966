#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
}

// Directions are numbered 0 up, 1 down, 2 left, 3 right, 4 top left, 5 top right, 6 bottom left, 7 bottom right.
namespace KVAssets {

/// A level within a scene, and the ways out of it.
class LevelNavigation : public engine::Component {
public:
    static inline engine::Ref<LevelNavigation> current;  ///< The one enabled last.

    int worldIndex = -1;  ///< The world that shows with it.
    int levelIndex = -1;
    engine::Ref<LevelNavigation> upTarget, downTarget, leftTarget, rightTarget;
    engine::Ref<LevelNavigation> topLeftTarget, topRightTarget, bottomLeftTarget, bottomRightTarget;
    // Whether a move that way fades.
    bool upFade = true, downFade = true, leftFade = true, rightFade = true;
    bool topLeft = true, topRight = true, bottomLeft = true, bottomRight = true;

    void refresh();  ///< Switches on the panel's buttons for its ways.
    void navigateTo(int index);
    void debugRefresh() { refresh(); }
    void debugClear();
    void debugLoadThis();

    static void describe(engine::Type<LevelNavigation>& type);

private:
    struct Way {
        LevelNavigation* target;
        bool fades;
    };

    void onEnable() override { current = this; }
    void onDisable() override;
    engine::List<Way> ways() const;
};

/// Shows one world and one level at a time, and moves between levels behind the fade.
class LevelControl : public engine::Component {
public:
    static inline engine::Ref<LevelControl> current;  ///< The one enabled last.

    int worldIndex = 1, levelIndex = 1;
    float navigationDelay = 0;
    engine::List<engine::Ref<engine::Object>> worlds;
    engine::List<engine::Ref<LevelNavigation>> levels;  ///< Entry 0 stays empty.

    bool isNavigating = false;
    bool skipFade = false;

    /// Shows the first level, as agreed with the scene loader. With a loader the scene must call this itself.
    static void initialize(bool fadeScreen);
    /// An index below 0 stays as it is. A move that is asked for during another is dropped.
    static void loadLevel(int world, int level, bool fadeScreen);
    static void loadLevel(int level, bool fadeScreen) { loadLevel(-1, level, fadeScreen); }
    static void loadLevel(LevelNavigation* target, bool fadeScreen);
    static void clear();
    void debugLoadLevel() { loadLevel(worldIndex, levelIndex, true); }

    // These switch off all but the one at the index.
    void resetLevels(int keptLevel);
    void resetWorlds(int keptWorld);
    void resetAllExcept(int keptWorld, int keptLevel);
    void resetAll() { resetAllExcept(-1, -1); }

    void loadLevelIndex(int world, int level);
    void loadLevelTarget(LevelNavigation& target);
    /// For whoever builds a scene: lists and numbers the levels below its object.
    void getLevels();

    static void describe(engine::Type<LevelControl>& type);

private:
    void onEnable() override;
    engine::Routine startUp();
    engine::Routine move();
};

/// Eight buttons that lead to the current level's neighbours.
class LevelNavPanel : public engine::Component {
public:
    static inline engine::Ref<LevelNavPanel> current;

    bool clearInstance = false;                            ///< Gives up `current` when it is disabled.
    engine::List<engine::Ref<engine::Button>> navButtons;  ///< By direction.

    void clear();
    void setButton(int index, bool active);
    void refresh();
    void buttonPress(int buttonIndex);

    static void describe(engine::Type<LevelNavPanel>& type);

private:
    void onWake() override;
    void onDisable() override;
};

}  // namespace KVAssets
