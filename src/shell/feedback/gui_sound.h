#pragma once

#include "engine/audio/audio_source.h"
#include "shell/vocabulary.h"

/// The short sounds of the interface. The statics do nothing until one has started.
class GuiSound : public engine::Component {
public:
    static inline engine::Ref<GuiSound> instance;

    engine::Ref<engine::AudioSource> som;  ///< The object's own when empty.
    float volume = 1;
    engine::List<engine::AudioClipRef> sounds;  ///< By `UiSound`.

    static void play(int index);
    static void play(const engine::AudioClipRef& clip, float volume = 1);
    static void playHover() { play(UiSound::Hover); }
    static void playClick() { play(UiSound::Click); }
    static void playEffect() { play(UiSound::Effect); }

    void indexSnd(int index) { playClip(sounds[index], volume); }
    void playClip(const engine::AudioClipRef& clip, float clipVolume = 1);
    void enterGuiSnd() { indexSnd(UiSound::Hover); }
    void clickGuiSnd() { indexSnd(UiSound::Click); }
    void effectSnd() { indexSnd(UiSound::Effect); }

    static void describe(engine::Type<GuiSound>& type);

private:
    void onStart() override;
};
