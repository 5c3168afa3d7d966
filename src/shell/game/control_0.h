#pragma once

#include "engine/scene/component.h"
#include "shell/vocabulary.h"

/// The state of the whole game: its mode, the pause, the cursor lock, the restart and the keys that work everywhere.
class Control_0 : public engine::Component {
public:
    static inline engine::Ref<Control_0> instance;
    static inline int gameMode = Mode::Idle;
    static inline int gameModePrevious = Mode::Play;  ///< The mode that the pause interrupted.
    static inline bool gamePaused = false;
    static inline bool cursorLocked = false;
    static inline bool cursorLockedPrevious = false;  ///< What to go back to after a pause or a temporary unlock.
    static inline bool cursorWaiting = false;
    static inline bool android = false;  ///< Any mobile platform.
    static inline bool html5 = false;    ///< The browser.
    /// The build index that the command line asked to begin in, without splash and menu; 0 for none.
    static inline int directLevel = 0;

    bool debug = false;        ///< Starts the game at once, and switches the developer keys on.
    bool debugLoadQS = false;  ///< With `debug`: continues from the quick save.
    bool f1Quit = true;
    bool allowAutoLockUnlock = true;
    bool forceCursorStats = false;  ///< The first start sets the cursor lock from the next two.
    bool cursorStartLocked = true;
    bool cursorContinueLocked = true;
    int firstLevel = 1;
    int initialGameMode = Mode::Play;
    bool relockCursorMode = true;  ///< A key locks the cursor again after the pointer left the window.
    bool autoPauseFocus = true;

    bool relockCursorFocus = false;  ///< A relock is due.

    /// Answers one of the questions of `Allows`.
    static bool GameMode(int mode = Allows::Interaction);

    /// Backs out of the top panel, or else pauses or resumes.
    void pauseGame(bool overrideUser = false);

    void lockCursor(bool force = false);
    void unLockCursor();
    void toggleCursor();
    void reLockCursor();
    void unlockCursorTemp(bool locked);
    void unlockCursorTemp() { unlockCursorTemp(cursorLocked); }
    void relockCursorTemp(bool locked);
    void relockCursorTemp() { relockCursorTemp(cursorLockedPrevious); }

    void restartGame();
    engine::Routine AsynchronousLoad(int scene);

    static void describe(engine::Type<Control_0>& type);

private:
    void onWake() override;
    void onStart() override;
    void onFrame() override;
    void onFocus(bool focused) override;

    bool backOutOfPanel();
    void pause();
    void resume();
    void relockAfterLeaving();
    void handleDeveloperKeys();
    static void stepFrameRate();
    static std::string stateLine();
};

/// Loads a build scene with its activation held until it is ready, as every loading screen does.
engine::Routine loadSceneWhenReady(int scene);
