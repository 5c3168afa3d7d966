/*
 * Plays interface clips through one shared source: the static calls forward to the registered
 * instance, and each path ends in playClip, which checks the mute setting.
 */
#include "shell/feedback/gui_sound.h"

#include "engine/engine.h"
#include "shell/settings/settings_control.h"

using namespace engine;

void GuiSound::onStart() {
    // The first to start takes the role. While it holds it, a later one still gets a source of its
    // own, but the statics do not reach it.
    if (!instance) instance = this;
    if (!som) som = object().require<AudioSource>();
}

void GuiSound::play(int index) {
    if (instance) instance->indexSnd(index);
}

void GuiSound::play(const AudioClipRef& clip, float volume) {
    if (instance) instance->playClip(clip, volume);
}

void GuiSound::playClip(const AudioClipRef& clip, float clipVolume) {
    if (!SettingsControl::muteSound) som->playOnce(clip, clipVolume);
}

void GuiSound::describe(Type<GuiSound>& type) {
    using T = GuiSound;
    type.members<&T::instance, &T::som, &T::volume, &T::sounds, &T::indexSnd, &T::enterGuiSnd, &T::clickGuiSnd,
                 &T::effectSnd>();
    type.member<&T::playClip>("playClip", {1});
    type.member<static_cast<void (*)(int)>(&T::play)>("play");
    type.member<static_cast<void (*)(const AudioClipRef&, float)>(&T::play)>("play", {1});
    type.members<&T::playHover, &T::playClick, &T::playEffect>();
}
