/*
 * Applies the player's audio, video and interface options to the running game and keeps them in
 * the preferences. onWake claims the single instance and works out the platform flags and
 * defaults; onStart then loads the stored options by running them through the same setters that a
 * reset uses. A setter updates the static copy of its option, passes the value to the part of the
 * game that needs it and writes the preference. Because the setters reach for Gui_Control and
 * Cam_Control without testing them, both instances must be in place before onStart runs.
 * firstTimeSettings keeps the setters quiet until the first load has ended.
 */
#include "shell/settings/settings_control.h"

#include "adventure/interface/dialogue/talk_control.h"
#include "adventure/interface/panels/inv_panel.h"
#include "adventure/interface/panels/label_panel.h"
#include "adventure/interface/panels/verb_panel.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/video.h"
#include "engine/storage/preferences.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "shell/actions_block.h"
#include "shell/cameras/cam_control.h"
#include "shell/feedback/console_msg.h"
#include "shell/feedback/gui_sound.h"
#include "shell/game/gui_control.h"
#include "shell/language/string_data_base.h"

using namespace engine;

namespace {

// The rows of the table below are filled in by position, so a field added or moved here must be
// matched in each row.
struct ShadowPreset {
    int cascades;
    ShadowMode shadows;
    ShadowResolution resolution;
    float distance;
    Anisotropy anisotropy;
    int pixelLights;
    bool softParticles;  ///< They need the camera's depth texture.
};

// The position in this list is the shadowQuality option, and it is what the preferences hold: 0 is
// the heaviest preset and 4 has no shadows. Reordering the rows would change the meaning of a
// stored choice.
const List<ShadowPreset> shadowPresets = {
    {4, ShadowMode::Soft, ShadowResolution::VeryHigh, 150, Anisotropy::Forced, 10, true},
    {4, ShadowMode::Soft, ShadowResolution::High, 150, Anisotropy::On, 8, true},
    {4, ShadowMode::Hard, ShadowResolution::Medium, 100, Anisotropy::On, 4, false},
    {2, ShadowMode::Hard, ShadowResolution::Low, 60, Anisotropy::Off, 1, false},
    {0, ShadowMode::Off, ShadowResolution::Low, 0, Anisotropy::Off, 0, false},
};
// Indexed by the antiAliasing option: 1 gives 2 samples and 3 gives 8.
const List<int> sampleCounts = {0, 2, 4, 8};
// The highest limit that setTextureSize hands to the video settings.
constexpr int smallestTextures = 3;

Gui_Control& hub() {
    return *Gui_Control::instance;
}

}  // namespace

void SettingsControl::onWake() {
    // A second copy has had its object destroyed by claimSingleton, so it must leave before it
    // touches the platform or the shared flags.
    if (!claimSingleton(instance, *this)) return;
    android = platform().info.kind == PlatformKind::Touch || simulateAndroid;
    html5 = platform().info.kind == PlatformKind::Browser;
    platform().frameRateTarget = android ? 60 : 120;
    selectQuality();
    // This holds until onStart, where setVSync applies the stored or default choice.
    platform().verticalSync = false;
    platform().orientation = Orientation::LandscapeLeft;

    allDropDown = {verbSizeDropDown, textureSizeDropDown, resolutionDropDown, shadowQualityDropDown,
                   antiAliasingDropDown};
    // setMuteSound and setMuteMusic use this source without testing it, so it must be filled
    // before onStart.
    if (!mainAudioSource) mainAudioSource = mainCamera()->object().require<AudioSource>();
    switchOff({settingsPanel, inputPCPanel, inputAndroidPanel});
    // Set before onStart, which falls back on it when no verb size is stored.
    verbSizeDefault = android ? 3 : 2;
}

// Presets are matched by name, so the result does not hang on their order. With useCustomQuality
// off, or no preset of that name, the active preset stays, and qualityIndex records whichever one
// is active.
void SettingsControl::selectQuality() {
    const List<std::string> names = qualityPresetNames();
    for (int i = 0; i < names.count(); ++i) {
        if (useCustomQuality && names[i] == qualityName) selectQualityPreset(i);
    }
    qualityIndex = video().preset;
}

void SettingsControl::onStart() {
    firstTimeSettings = true;
    initializeSettings(false, All);
}

// Runs each option of the chosen block through its setter, which also writes the value back, so a
// reset overwrites the stored choices. With toDefault the two helpers skip the preferences and
// return the fallback.
void SettingsControl::initializeSettings(bool toDefault, int block) {
    auto number = [&](const char* key, int fallback) {
        return toDefault ? fallback : preferences().getInt(key, fallback);
    };
    // Only a stored 1 counts as on; the boolean fallback becomes 0 or 1 on its way through number.
    auto flag = [&](const char* key, bool fallback) { return number(key, fallback) == 1; };

    if (block == All || block == Audio) {
        // This may start the music by the old value of muteMusic, and setMuteMusic then corrects
        // it. On a first load with sound on and music muted, the source is started here and
        // stopped two calls later.
        setMuteSound(flag("muteSound", muteSoundDefault));
        setMasterVolume(toDefault ? masterVolumeDefault : preferences().getFloat("masterVolume", masterVolumeDefault));
        setMuteMusic(flag("muteMusic", muteMusicDefault));
        toggleTypeSound(flag("typeSound", typeSoundDefault));
    }
    if (block == All || block == Video) {
        setVSync(flag("vSync", vSyncDefault));
        setTextureSize(number("textureSize", textureSizeDefault));
        setShadowQuality(number("shadowQuality", shadowQualityDefault));
        setAntiAliasing(number("antiAliasing", antiAliasingDefault));
        // The entries must exist before one of them is selected.
        generateResolutionValues();
        resolutionDropDown->setValue(screenResolutionDefault);
    }
    if (block == All || block == Other) {
        setAutoHideInv(flag("autoHide", autoHideInvDefault));
        changeVerbSize(number("verbSize", verbSizeDefault));
        setFloatingIcons(flag("floatingIcons", floatingIconsDefault));
        setCrossHair(flag("showCrossHair", showCrossHairDefault));
        auto language = StringDataBase::storedLanguage();
        // A reset leaves the language alone. Without a stored language setLanguage is not called,
        // so waitLanguageSelect is not cleared here.
        if (!toDefault && useLanguage && language) setLanguage(static_cast<int>(*language));
    }
    updateGui();
    // Lowered after updateGui, which reads the flag to force a refresh of the resolution list.
    firstTimeSettings = false;
}

void SettingsControl::resetToDefault(int block) {
    GuiSound::playEffect();
    initializeSettings(true, block);
}

void SettingsControl::store(const char* key, int value) {
    preferences().setInt(key, value);
    playClickSnd();
}

void SettingsControl::playClickSnd() {
    if (!muteSound && !firstTimeSettings) GuiSound::playClick();
}

void SettingsControl::setMuteSound(bool mute) {
    // Both copies change before store asks for its click, so switching the mute on is silent, and
    // switching it off can be heard once set-up is over.
    hub().Mute_Sound = muteSound = mute;
    AudioSource& background = *Cam_Control::instance->soundSource;
    if (mute) {
        background.pause();
        mainAudioSource->stop();
    } else {
        background.resume();
        // The music needs both mutes off: with muteMusic still on, lifting the sound mute resumes
        // just the background source.
        if (!muteMusic) mainAudioSource->play();
    }
    store("muteSound", mute);
}

void SettingsControl::setMasterVolume(float vol) {
    // The clamped value is the one applied and stored: 1.3 becomes 1 and -0.2 becomes 0.
    masterVolume = clamp01(vol);
    setListenerVolume(masterVolume);
    preferences().setFloat("masterVolume", masterVolume);
    if (!firstTimeSettings) GuiSound::play(UiSound::Value);
}

void SettingsControl::setMuteMusic(bool mute) {
    hub().Mute_Music = muteMusic = mute;
    if (mute) {
        mainAudioSource->stop();
    } else if (!muteSound) {
        // While all sound is muted the music stays stopped, and setMuteSound starts it when that
        // mute is lifted.
        mainAudioSource->play();
    }
    store("muteMusic", mute);
}

void SettingsControl::toggleTypeSound(bool sound) {
    typeSound = sound;
    hub().console_msg->toggleTypeSound(sound);
    store("typeSound", sound);
}

void SettingsControl::setVSync(bool set) {
    platform().verticalSync = vSync = set;
    store("vSync", set);
}

void SettingsControl::setTextureSize(int size) {
    textureSize = size;
    // Only the limit is clamped: a size of 5 gives a limit of 3, while the option itself stays 5.
    video().textureSizeLimit = std::clamp(size, 0, smallestTextures);
    store("textureSize", size);
}

void SettingsControl::setShadowQuality(int size) {
    shadowQuality = size;
    // An option outside the table leaves the video settings as they were. Option 3 gives 2
    // cascades, hard shadows up to a distance of 60 and 1 pixel light.
    if (shadowPresets.hasIndex(size)) {
        const ShadowPreset& preset = shadowPresets[size];
        VideoSettings& settings = video();
        settings.shadowCascades = preset.cascades;
        settings.shadows = preset.shadows;
        settings.shadowResolution = preset.resolution;
        settings.shadowDistance = preset.distance;
        settings.anisotropy = preset.anisotropy;
        settings.pixelLights = preset.pixelLights;
        // Assigned together, so that this setter cannot leave soft particles on without the first
        // camera's depth texture. The camera list must hold at least one entry.
        settings.softParticles = Cam_Control::instance->cameras[0]->depthTexture = preset.softParticles;
    }
    store("shadowQuality", size);
}

void SettingsControl::setAntiAliasing(int size) {
    antiAliasing = size;
    if (sampleCounts.hasIndex(size)) video().samples = sampleCounts[size];
    store("antiAliasing", size);
}

void SettingsControl::setResolution(int option) {
    // updateResolutionGui raises this flag while it merely shows the present size, which must be
    // neither applied nor stored as a choice.
    if (showingResolution) return;
    // Entry 0 is the native size and shifts the others by one: option 3 means resolutions[2], and
    // an option equal to count() is the last size.
    if (option >= 0 && option <= resolutions.count()) {
        screenResolution = option;
        platform().setResolution(option == 0 ? platform().nativeResolution() : resolutions[option - 1], true);
        playClickSnd();
    }
    // The list position is stored, not the size; updateResolutionGui checks it against the list
    // when it reads it back.
    preferences().setInt(resolutionKey, option);
    hub().inv_Panel->updateScreenRect();
    hub().label_Panel->updateOffSetAndroid();
}

void SettingsControl::setAutoHideInv(bool hide) {
    autoHideInv = hide;
    hub().inv_Panel->toggleAutoHideInv(hide);
    store("autoHide", hide);
}

void SettingsControl::changeVerbSize(int size) {
    verbSize = size;
    hub().verb_panel->verbSize(size);
    store("verbSize", size);
}

void SettingsControl::setFloatingIcons(bool set) {
    floatingIcons = set;
    hub().verb_panel->toggleFloatingCoinVerb(set);
    store("floatingIcons", set);
}

void SettingsControl::setCrossHair(bool set) {
    showCrossHair = set;
    hub().setCrossHair(set);
    store("showCrossHair", set);
}

void SettingsControl::setLanguage(int option) {
    store(StringDataBase::preferenceKey, option);
    hub().waitLanguageSelect = false;
    markLanguage(option);
    StringDataBase::current->setLanguage(option);
    // Comes last, because a refresh before the switch would still find the old language.
    Talk_Control::instance->refreshOpenMenu();
}

void SettingsControl::describe(Type<SettingsControl>& type) {
    using T = SettingsControl;
    // The statics come first, then the instance's own fields, then the methods. The private
    // members are left out.
    type.members<&T::instance, &T::firstTimeSettings, &T::android, &T::html5, &T::muteSound, &T::muteMusic,
                 &T::typeSound, &T::autoHideInv, &T::vSync, &T::floatingIcons, &T::showCrossHair, &T::verbSize,
                 &T::textureSize, &T::screenResolution, &T::shadowQuality, &T::antiAliasing, &T::masterVolume,
                 &T::muteSoundDefault, &T::muteMusicDefault, &T::typeSoundDefault, &T::autoHideInvDefault,
                 &T::vSyncDefault, &T::floatingIconsDefault, &T::showCrossHairDefault, &T::verbSizeDefault,
                 &T::textureSizeDefault, &T::screenResolutionDefault, &T::shadowQualityDefault, &T::antiAliasingDefault,
                 &T::masterVolumeDefault>();
    type.members<&T::simulateAndroid, &T::settingsPanel, &T::audioPanel, &T::videoPanel, &T::inputPCPanel,
                 &T::otherPanel, &T::inputAndroidPanel, &T::languageSelectPanel, &T::portuguesSelect, &T::englishSelect,
                 &T::useCustomQuality, &T::useLanguage, &T::qualityName, &T::qualityIndex, &T::mainAudioSource,
                 &T::muteSoundToggle, &T::muteMusicToggle, &T::typeSoundToggle, &T::autoHideInvToggle, &T::vSyncToggle,
                 &T::floatingIconsToggle, &T::showCrossHairToggle, &T::verbSizeDropDown, &T::textureSizeDropDown,
                 &T::resolutionDropDown, &T::shadowQualityDropDown, &T::antiAliasingDropDown, &T::masterVolumeSlider,
                 &T::allDropDown, &T::resolutions>();
    type.members<&T::setMuteSound, &T::setMasterVolume, &T::setMuteMusic, &T::toggleTypeSound, &T::setVSync,
                 &T::setTextureSize, &T::setShadowQuality, &T::setAntiAliasing, &T::setResolution, &T::setAutoHideInv,
                 &T::changeVerbSize, &T::setFloatingIcons, &T::setCrossHair, &T::setLanguage, &T::initializeSettings,
                 &T::resetToDefault, &T::playClickSnd, &T::updateGui, &T::updateResolutionGui,
                 &T::generateResolutionValues, &T::closeOpenLists, &T::click_Settings, &T::click_CloseSettings,
                 &T::click_Audio, &T::click_Video, &T::click_Other, &T::click_Controls, &T::closeAndroidControls,
                 &T::setDefaultAndroidControls>();
}
