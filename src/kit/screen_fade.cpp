/*
 * Drives the alpha of one canvas group between clear and black, with optional panels on top.
 * FadeOut and FadeIn start a routine that moves alpha a little each frame, while setOut and setIn
 * jump to the end state. All four stop running routines first, because two fades at once would
 * pull alpha both ways. `isFading` tells toBlack and toClear when to stop waiting.
 */
#include "kit/screen_fade.h"

#include "engine/engine.h"
#include "engine/ui/canvas.h"

using namespace engine;

float transitionTime() {
    return timeScale() > 0 ? frameTime() : realFrameTime();
}

void ScreenFade::onWake() {
    // The first cover to wake stays current; later ones are left in place.
    if (!current) current = this;
}

void ScreenFade::FadeOut(float speed, bool loading, bool saving) {
    stopAllRoutines();
    showLoading = loading;
    showSaving = saving;
    start(darken(speed));
}

void ScreenFade::FadeIn(float speed) {
    stopAllRoutines();
    start(lighten(speed));
}

void ScreenFade::setOut(bool loading, bool saving) {
    stopAllRoutines();
    fadeCanvasGroup->alpha = 1;
    fadeCanvasGroup->blocksPointer = true;
    showPanels(loading, saving);
    // A fade stopped halfway never reaches its own reset, so without this line toBlack and toClear
    // would go on waiting.
    isFading = false;
}

void ScreenFade::setIn() {
    stopAllRoutines();
    fadeCanvasGroup->alpha = 0;
    fadeCanvasGroup->blocksPointer = false;
    isFading = false;
}

void ScreenFade::showPanels(bool loading, bool saving) {
    if (loadingPanel) loadingPanel->setActive(loading);
    if (savingPanel) savingPanel->setActive(saving);
}

Routine ScreenFade::darken(float speed) {
    isFading = true;
    fadeCanvasGroup->blocksPointer = true;
    // The request is used up here, so it does not carry over to the next fade.
    if (std::exchange(showLoading, false) && loadingPanel) loadingPanel->setActive(true);
    if (std::exchange(showSaving, false) && savingPanel) savingPanel->setActive(true);
    while (fadeCanvasGroup->alpha < 1) {
        // At speed 2 a frame of 0.25 s adds 0.5, so a full fade takes two such frames.
        fadeCanvasGroup->alpha = clamp01(fadeCanvasGroup->alpha + speed * transitionTime());
        co_await nextFrame();
    }
    isFading = false;
}

Routine ScreenFade::lighten(float speed) {
    isFading = true;
    while (fadeCanvasGroup->alpha > 0) {
        fadeCanvasGroup->alpha = clamp01(fadeCanvasGroup->alpha - speed * transitionTime());
        co_await nextFrame();
    }
    showPanels(false, false);
    isFading = false;
    // The pointer stays blocked until the cover is wholly clear.
    fadeCanvasGroup->blocksPointer = false;
}

Routine ScreenFade::toBlack(bool loading) {
    // The wait that follows relies on darken having set `isFading` by the time FadeOut returns.
    if (current) current->FadeOut(loading, false);
    while (current && current->isFading) co_await nextFrame();
}

Routine ScreenFade::toClear() {
    if (current) current->FadeIn();
    while (current && current->isFading) co_await nextFrame();
}

void ScreenFade::describe(Type<ScreenFade>& type) {
    using T = ScreenFade;
    type.members<&T::current, &T::isFading, &T::fadeCanvasGroup, &T::loadingPanel, &T::savingPanel, &T::showLoading,
                 &T::showSaving, &T::fadeOutScreen, &T::fadeInScreen, &T::setOut, &T::setIn, &T::setOutScreen,
                 &T::setInScreen>();
    type.member<static_cast<void (T::*)(float, bool, bool)>(&T::FadeOut)>("FadeOut");
    type.member<static_cast<void (T::*)(bool, bool)>(&T::FadeOut)>("FadeOut");
    type.member<&T::FadeIn>("FadeIn", {T::usualSpeed});
}
