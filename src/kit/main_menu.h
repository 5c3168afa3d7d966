#pragma once

#include "engine/scene/component.h"

namespace engine {
class Scrollbar;
class Text;
class UiRect;
}  // namespace engine

namespace KVAssets {

/// The content of assets/texts/NAME.txt.
struct TextFile {
    static constexpr engine::AssetFormat format{"texts", ".txt"};
    static std::shared_ptr<TextFile> load(const std::filesystem::path& file);

    std::string text;
};

/// The kit's main menu: the logos once per run, then the buttons, the version and the scrolling credits.
class MainMenu : public engine::Component {
public:
    static inline bool firstTime = true;  ///< The logos have not been shown yet.

    bool debugMode = false;  ///< No logos, waits or fades.
    int newGameScene = 1, newGameWorld = -1, newGameLevel = -1;
    engine::AssetRef<TextFile> creditsTxtFile;
    float creditsScrollSpeed = 0.05f;  ///< Of the whole length, a second.
    float startTime = 2;               ///< Seconds of black before the logos and before the menu.
    float splashTime = 2;
    engine::Ref<engine::Object> splashPanel;
    engine::List<engine::Ref<engine::Object>> splashLogos;
    engine::Ref<engine::Text> versionTxt, creditsTxt;
    engine::Ref<engine::Object> mainMenuPanel, continueButton, creditsPanel;
    engine::Ref<engine::UiRect> creditsScrollArea;
    engine::Ref<engine::Scrollbar> creditsScrollBar;

    void newGame();
    void continueGame();
    void quitGame();
    void showCredits();
    void stopCreditsScroll() { scrolling.stop(); }
    void hoverSnd();
    void showfirstTime();
    void setfirstTimeTrue();
    void setfirstTimeFalse();

    static void describe(engine::Type<MainMenu>& type);

private:
    void onWake() override;
    void onStart() override;
    engine::Routine startUp();
    engine::Routine showLogos();
    engine::Routine scrollCredits();

    engine::RoutineHandle scrolling;
};

}  // namespace KVAssets
