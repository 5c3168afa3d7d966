/*
 * Keeps the settings panel in step with the options and answers its buttons. In updateGui values
 * flow from the static options into the widgets, while the click handlers choose which tab is
 * visible. The resolution list has to be built by generateResolutionValues before
 * updateResolutionGui selects an entry in it, and showingResolution tells setResolution whether a
 * selection counts as a choice. Closing the panel hides the tabs and saves the preferences at
 * once.
 */
#include "adventure/interface/saves/save_load_gui.h"
#include "engine/engine.h"
#include "engine/storage/preferences.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "shell/actions_block.h"
#include "shell/feedback/gui_sound.h"
#include "shell/language/string_data_base.h"
#include "shell/settings/inputs.h"
#include "shell/settings/settings_control.h"
#include "shell/touch/input_android_gui.h"

using namespace engine;

namespace {

constexpr Bilingual nativeResolutionName{"Default", "Padrão"};
constexpr Bilingual settingsNotKept{"Settings cannot be kept: the data folder is full or read-only.",
                                    "Configurações não guardadas: pasta de dados cheia ou protegida."};

}  // namespace

void SettingsControl::updateGui() {
    muteSoundToggle->setValue(muteSound);
    muteMusicToggle->setValue(muteMusic);
    typeSoundToggle->setValue(typeSound);
    autoHideInvToggle->setValue(autoHideInv);
    vSyncToggle->setValue(vSync);
    floatingIconsToggle->setValue(floatingIcons);
    showCrossHairToggle->setValue(showCrossHair);
    verbSizeDropDown->setValue(verbSize);
    textureSizeDropDown->setValue(textureSize);
    // During set-up the stored resolution has not been looked up yet, so the list is refreshed
    // even when both values agree, for instance at 0.
    if (resolutionDropDown->value() != screenResolution || firstTimeSettings) updateResolutionGui();
    shadowQualityDropDown->setValue(shadowQuality);
    antiAliasingDropDown->setValue(antiAliasing);
    masterVolumeSlider->setValue(masterVolume);
    languageSelectPanel->setActive(useLanguage);
    markLanguage(static_cast<int>(StringDataBase::language()));
}

void SettingsControl::generateResolutionValues() {
    resolutions = platform().resolutions();
    // std::unique drops only equal neighbours: 1280x720, 1280x720, 1920x1080 leaves two sizes.
    resolutions.erase(std::unique(resolutions.begin(), resolutions.end()), resolutions.end());

    // The native entry takes place 0, so the size at index 2 becomes entry 3. setResolution and
    // updateResolutionGui both count on this shift.
    resolutionDropDown->options = {nativeResolutionName.text()};
    for (Vec2i size : resolutions) resolutionDropDown->options.push_back(fmt::format("{}x{}", size.x, size.y));
}

// The window does not remember its size from run to run, so a stored choice wins over the size that it has now.
void SettingsControl::updateResolutionGui() {
    const bool chosen = preferences().hasInt(resolutionKey);
    int option = chosen ? preferences().getInt(resolutionKey) : resolutions.indexOf(platform().screenSize()) + 1;
    // A stored position may lie past the end of the present list; the default then takes its
    // place.
    screenResolution = resolutionDropDown->options.hasIndex(option) ? option : screenResolutionDefault;

    // With a stored choice the flag stays down, and setResolution is free to apply that size.
    // Without one it makes setResolution return early, so the window's present size is shown but
    // not stored.
    showingResolution = !chosen;
    resolutionDropDown->setValue(screenResolution);
    showingResolution = false;
}

void SettingsControl::markLanguage(int option) {
    using Languages = StringDataBase::Languages;
    const auto language = static_cast<Languages>(option);
    // Any other language leaves both marks as they were.
    if (language != Languages::English && language != Languages::Portugues) return;
    setShown(portuguesSelect, language == Languages::Portugues);
    setShown(englishSelect, language == Languages::English);
}

void SettingsControl::closeOpenLists() {
    for (const Ref<Dropdown>& list : allDropDown) list->close();
}

// Passing nullptr matches no assigned panel and so hides the tabs altogether. settingsPanel is not
// in the list, so callers switch it themselves.
void SettingsControl::showOnlyTab(const Ref<Object>& tab) {
    for (const Ref<Object>& panel : {audioPanel, videoPanel, inputPCPanel, inputAndroidPanel, otherPanel}) {
        setShown(panel, panel == tab);
    }
}

void SettingsControl::click_Settings() {
    GuiSound::playEffect();
    closeOpenLists();
    showOnlyTab(audioPanel);
    settingsPanel->setActive(true);
    updateGui();
}

void SettingsControl::click_CloseSettings() {
    GuiSound::playEffect();
    closeOpenLists();
    showOnlyTab(nullptr);
    settingsPanel->setActive(false);
    // They would be written within a second anyway; now the player learns at once when they cannot be.
    if (!preferences().save()) SaveLoadGUI::tell(settingsNotKept.text());
}

void SettingsControl::click_Audio() {
    GuiSound::play(UiSound::Page);
    showOnlyTab(audioPanel);
}

void SettingsControl::click_Video() {
    GuiSound::play(UiSound::Page);
    closeOpenLists();
    // The language may have changed since the list was built, and this is the only entry made of
    // words.
    resolutionDropDown->options[0] = nativeResolutionName.text();
    showOnlyTab(videoPanel);
}

void SettingsControl::click_Other() {
    GuiSound::play(UiSound::Page);
    showOnlyTab(otherPanel);
}

void SettingsControl::click_Controls() {
    GuiSound::play(UiSound::Page);
    showOnlyTab(android ? inputAndroidPanel : inputPCPanel);
    // closeAndroidControls ends the configuration that starts here.
    if (android) InputAndroidGUI::instance->enableConfig(true);
}

void SettingsControl::closeAndroidControls() {
    GuiSound::playClick();
    InputAndroidGUI::instance->enableConfig(false);
    setShown(inputAndroidPanel, false);
}

void SettingsControl::setDefaultAndroidControls() {
    GuiSound::playEffect();
    Inputs::instance->resetToDefault();
    InputAndroidGUI::instance->setToDefault();
}
