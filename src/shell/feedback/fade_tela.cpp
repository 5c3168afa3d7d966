/*
 * Fades an overlay by moving its CanvasGroup's alpha between 0 and 1. The routines are named after
 * the overlay and the public methods after the picture, so FadeOut runs fadeInObj. Each new fade
 * stops the one before and goes on from the alpha it left.
 */
#include "shell/feedback/fade_tela.h"

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

using namespace engine;

void Fade_Tela::onWake() {
    cv = object().require<CanvasGroup>();
    cv_preto = object().require<Image>();
}

void Fade_Tela::FadeOut(float vel) {
    stopAllRoutines();
    start("fadeInObj", fadeInObj(vel));
}

void Fade_Tela::FadeIn(float vel) {
    stopAllRoutines();
    start("fadeOutObj", fadeOutObj(vel));
}

void Fade_Tela::FadePiscar() {
    stopAllRoutines();
    start("FadePiscando", FadePiscando());
}

void Fade_Tela::FadeBlack() {
    cv->alpha = 1;
    cv_preto->setEnabled(true);
}

void Fade_Tela::FadeWhite() {
    cv->alpha = 0;
    cv_preto->setEnabled(false);
}

Routine Fade_Tela::toBlack(float speed) {
    // The wait works because fadeInObj sets running; were it still false here, the loop would end
    // at once.
    FadeOut(speed);
    while (running) co_await nextFrame();
}

Routine Fade_Tela::toClear(float speed) {
    FadeIn(speed);
    while (running) co_await nextFrame();
}

Routine Fade_Tela::fadeInObj(float speed) {
    running = true;
    cv_preto->setEnabled(true);
    while (cv->alpha < 1) {
        // At speed 2, half a second covers the whole way. The speed must be above 0, or the loop
        // never ends.
        cv->alpha = clamp01(cv->alpha + speed * frameTime());
        co_await nextFrame();
    }
    running = false;
}

Routine Fade_Tela::fadeOutObj(float speed) {
    running = true;
    while (cv->alpha > 0) {
        cv->alpha = clamp01(cv->alpha - speed * frameTime());
        co_await nextFrame();
    }
    // Only once the overlay is fully clear, or it would vanish in mid-fade.
    cv_preto->setEnabled(false);
    running = false;
}

Routine Fade_Tela::FadePiscando() {
    // About a third of a second in, one second black, a quarter out. running is false during the
    // black second.
    co_await fadeInObj(3);
    co_await seconds(1);
    co_await fadeOutObj(4);
}

void Fade_Tela::describe(Type<Fade_Tela>& type) {
    using T = Fade_Tela;
    type.members<&T::cv, &T::cv_preto, &T::running, &T::FadePiscar, &T::FadeBlack, &T::FadeWhite, &T::fadeInObj,
                 &T::fadeOutObj, &T::FadePiscando>();
    type.member<&T::FadeOut>("FadeOut", {2}).member<&T::FadeIn>("FadeIn", {2});
}
