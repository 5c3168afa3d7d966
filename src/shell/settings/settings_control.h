#pragma once

#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class Dropdown;
class Slider;
class Toggle;
}  // namespace engine

/// The player's audio, video and interface options, and their panel. Each setter applies its option and stores it.
class SettingsControl : public engine::Component {
public:
    /// What `initializeSettings` and `resetToDefault` work on.
    enum Block { All, Audio, Video, Other };

    static inline engine::Ref<SettingsControl> instance;
    static inline bool firstTimeSettings = true;  ///< The options are being set up, and make no clicks.
    static inline bool android = false;           ///< Touch controls are in use.
    static inline bool html5 = false;

    static inline bool muteSound = false, muteMusic = false, typeSound = true, autoHideInv = true, vSync = false;
    static inline bool floatingIcons = false, showCrossHair = true;
    static inline int verbSize = 2, textureSize = 0, screenResolution = 0, shadowQuality = 1, antiAliasing = 1;
    static inline float masterVolume = 1;

    static inline bool muteSoundDefault = false, muteMusicDefault = false, typeSoundDefault = true;
    static inline bool autoHideInvDefault = true, vSyncDefault = false, floatingIconsDefault = false;
    static inline bool showCrossHairDefault = true;
    static inline int verbSizeDefault = 2;
    static inline int textureSizeDefault = 0, screenResolutionDefault = 0, shadowQualityDefault = 3;
    static inline int antiAliasingDefault = 1;
    static inline float masterVolumeDefault = 1;

    bool simulateAndroid = false;
    engine::Ref<engine::Object> settingsPanel, audioPanel, videoPanel, inputPCPanel, otherPanel, inputAndroidPanel;
    engine::Ref<engine::Object> languageSelectPanel, portuguesSelect, englishSelect;
    bool useCustomQuality = false;
    bool useLanguage = false;  ///< The game offers a choice of language.
    std::string qualityName = "Custom";
    engine::Ref<engine::AudioSource> mainAudioSource;  ///< The music's; the main camera's when empty.
    engine::Ref<engine::Toggle> muteSoundToggle, muteMusicToggle, typeSoundToggle, autoHideInvToggle, vSyncToggle;
    engine::Ref<engine::Toggle> floatingIconsToggle, showCrossHairToggle;
    engine::Ref<engine::Dropdown> verbSizeDropDown, textureSizeDropDown, resolutionDropDown, shadowQualityDropDown;
    engine::Ref<engine::Dropdown> antiAliasingDropDown;
    engine::Ref<engine::Slider> masterVolumeSlider;

    int qualityIndex = 0;
    engine::List<engine::Ref<engine::Dropdown>> allDropDown;
    engine::List<engine::Vec2i> resolutions;  ///< Behind the list's entries from 1 on.

    void setMuteSound(bool mute);
    void setMasterVolume(float vol);
    void setMuteMusic(bool mute);
    void toggleTypeSound(bool sound);
    void setVSync(bool set);
    void setTextureSize(int size);
    void setShadowQuality(int size);
    void setAntiAliasing(int size);
    void setResolution(int option);
    void setAutoHideInv(bool hide);
    void changeVerbSize(int size);
    void setFloatingIcons(bool set);
    void setCrossHair(bool set);
    void setLanguage(int option);

    void initializeSettings(bool toDefault, int block);
    void resetToDefault(int block);
    void playClickSnd();

    void updateGui();
    void updateResolutionGui();
    void generateResolutionValues();
    void closeOpenLists();
    void click_Settings();
    void click_CloseSettings();
    void click_Audio();
    void click_Video();
    void click_Other();
    void click_Controls();
    void closeAndroidControls();
    void setDefaultAndroidControls();

    static void describe(engine::Type<SettingsControl>& type);

private:
    static constexpr const char* resolutionKey = "screenResolution";

    void onWake() override;
    void onStart() override;
    void selectQuality();
    void store(const char* key, int value);
    void showOnlyTab(const engine::Ref<engine::Object>& tab);
    void markLanguage(int option);

    bool showingResolution = false;  ///< The list is only being brought up to date: nobody has chosen anything.
};
