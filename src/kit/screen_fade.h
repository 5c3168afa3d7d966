#pragma once

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
}

/// The kit's black cover, with its loading and saving panels. "Out" is black and "in" is clear.
class ScreenFade : public engine::Component {
public:
    static constexpr float usualSpeed = 2;  ///< Whole fades a second.

    static inline engine::Ref<ScreenFade> current;

    engine::Ref<engine::CanvasGroup> fadeCanvasGroup;
    engine::Ref<engine::Object> loadingPanel, savingPanel;

    bool isFading = false;
    bool showLoading = false, showSaving = false;  ///< For the next fade-out.

    void FadeOut(float speed, bool loading, bool saving);
    void FadeOut(bool loading, bool saving) { FadeOut(usualSpeed, loading, saving); }
    void FadeIn(float speed = usualSpeed);
    void fadeOutScreen() { FadeOut(false, false); }
    void fadeInScreen() { FadeIn(); }
    // At once.
    void setOut(bool loading, bool saving);
    void setIn();
    void setOutScreen() { setOut(false, false); }
    void setInScreen() { setIn(); }

    // For routines: fade the current cover, if there is one, and wait for it.
    static engine::Routine toBlack(bool loading = false);
    static engine::Routine toClear();

    static void describe(engine::Type<ScreenFade>& type);

private:
    void onWake() override;
    engine::Routine darken(float speed);
    engine::Routine lighten(float speed);
    void showPanels(bool loading, bool saving);
};

/// The frame's game time, or its real time while the game stands still: a change of scene must end even then.
float transitionTime();
