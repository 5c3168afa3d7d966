/*
 * Pulses an image between its rest colour and a selected one. FlashCustom is the way in for the
 * other flashes: it stops what runs, picks the colour and starts pulse, with endAfter beside it
 * when the flash has an end. Clearing Flashing is what ends pulse, and easeToRest then brings the
 * colour home.
 */
#include "shell/feedback/flash_color.h"

#include "engine/engine.h"
#include "engine/ui/image.h"

using namespace engine;

namespace {

constexpr float longFlash = 4;
constexpr float shortFlash = 2.5f;
constexpr float endless = -1;
constexpr float restDistance = 1e-5f;

}  // namespace

void Flash_Color::onWake() {
    if (!instance) instance = this;
    Imagem = object().require<Image>();
    // The colour at wake becomes the rest colour that every flash returns to.
    Cor_0 = Imagem->color;
}

void Flash_Color::FlashLongo(int cor) {
    FlashCustom(cor, longFlash);
}

void Flash_Color::FlashCurto(int cor) {
    FlashCustom(cor, shortFlash);
}

void Flash_Color::Flash(int cor) {
    FlashCustom(cor, endless);
}

void Flash_Color::FlashCustom(int cor, float duracao) {
    stopAllRoutines();
    if (cor == Flash::Stop) return flashReset();
    Cor_Select(cor);
    Flashing = true;
    // A negative duration never ends by itself, and 0 means shortFlash.
    if (duracao >= 0) start(endAfter(duracao > 0 ? duracao : shortFlash));
    start(pulse());
}

void Flash_Color::flash(int color, float time) {
    if (instance) instance->FlashCustom(color, time);
}

void Flash_Color::Cor_Select(int cor) {
    const Color colors[] = {Cor_1, Cor_2, Cor_3, Cor_4};
    // Any other number keeps the colour selected last.
    if (cor >= 1 && cor <= 4) Cor_selected = colors[cor - 1];
}

void Flash_Color::Reset() {
    Flashing = false;
    stopAllRoutines();
    Imagem->color = Cor_0;
}

void Flash_Color::flashReset() {
    // Must come before easeToRest, or pulse would go on writing the same colour.
    Flashing = false;
    start(easeToRest());
}

Routine Flash_Color::pulse() {
    while (Flashing) {
        auto phase = static_cast<float>(std::fmod(gameTime() * Flash_Vel, 2.0));
        // A triangle wave: phases 0, 0.5, 1 and 1.5 give blends of 0, 0.5, 1 and 0.5. The phase
        // comes from the game clock, so a flash can begin partway through a pulse.
        Imagem->color = lerp(Cor_0, Cor_selected, 1 - std::abs(phase - 1));
        co_await nextFrame();
    }
}

Routine Flash_Color::endAfter(float duration) {
    co_await seconds(duration);
    flashReset();
}

Routine Flash_Color::easeToRest() {
    // Each step covers only a share of the way, so closeness ends the loop and the exact colour is
    // set afterwards.
    while (glm::distance(Imagem->color.vec(), Cor_0.vec()) >= restDistance) {
        Imagem->color = lerp(Imagem->color, Cor_0, frameTime() * Flash_Vel);
        co_await nextFrame();
    }
    Imagem->color = Cor_0;
}

void Flash_Color::describe(Type<Flash_Color>& type) {
    using T = Flash_Color;
    type.members<&T::instance, &T::Imagem, &T::Cor_0, &T::Cor_selected, &T::Cor_1, &T::Cor_2, &T::Cor_3, &T::Cor_4,
                 &T::Flash_Vel, &T::Flashing, &T::FlashLongo, &T::FlashCurto, &T::Flash, &T::Cor_Select, &T::Reset,
                 &T::flashReset>();
    type.member<&T::FlashCustom>("FlashCustom", {endless}).member<&T::flash>("flash", {longFlash});
}
