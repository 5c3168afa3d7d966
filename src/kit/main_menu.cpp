/*
 * Prepares the main menu, brings it up out of black and passes its choices on to the scene loader
 * and the save controller. Texts and visited flags are set on waking; a routine begun at the start
 * then arranges the panels, shows the logos if they are due and fades in. The credits scroll in a
 * routine of their own, whose handle is kept so that it can be stopped. Whether the logos are due
 * is static and so outlives the menu's scene.
 */
#include "kit/main_menu.h"

#include "engine/engine.h"
#include "engine/storage/files.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/scroll.h"
#include "kit/save_game_control.h"
#include "kit/scene_control.h"
#include "kit/screen_fade.h"

using namespace engine;

namespace KVAssets {
namespace {

// The scroll stops here and not at exactly 0, so a tiny remainder does not keep the routine
// running.
constexpr float creditsEnd = 0.001f;

void show(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

std::shared_ptr<TextFile> TextFile::load(const std::filesystem::path& file) {
    std::optional<std::string> text = readFile(file);
    if (!text) throw Error("{} cannot be read", file.string());
    return std::make_shared<TextFile>(TextFile{*text});
}

void MainMenu::onWake() {
    versionTxt->text = platform().info.version + " ";
    if (creditsTxtFile) {
        creditsTxt->text = creditsTxtFile->text;
        // Measured after the text is set, since the height depends on it.
        if (creditsScrollArea) creditsScrollArea->size.y = creditsTxt->preferredHeight();
    }
    // Coming to the menu marks all scenes as not yet visited, so a new game does not meet the
    // flags of the last one.
    SaveGameControl::ResetPersistence();
}

void MainMenu::onStart() {
    start(startUp());
}

Routine MainMenu::startUp() {
    const Ref<ScreenFade> fade = ScreenFade::current;
    if (fade) fade->setOutScreen();
    for (int frame = 0; frame < 3; ++frame) co_await nextFrame();

    if (fade) fade->setOutScreen();
    show(splashPanel, false);
    for (const Ref<Object>& logo : splashLogos) show(logo, false);
    show(creditsPanel, false);
    show(mainMenuPanel, true);
    // Looks for the slot by name, while `continueGame` loads the controller's `saveSlot`, which is
    // "Quick" by default. The two have to name the same slot.
    continueButton->setActive(SaveGameControl::ExistLoadFile("Quick"));
    if (debugMode) {
        if (fade) fade->setIn();
        co_return;
    }

    if (firstTime && splashPanel && !splashLogos.empty()) co_await showLogos();
    if (fade) fade->fadeOutScreen();
    // Also waited after the logos. With two logos and the default times the waits are 2 + 2 * 2 +
    // 2 = 8 seconds, fades not counted.
    if (startTime > 0) co_await seconds(startTime);
    co_await ScreenFade::toClear();
}

Routine MainMenu::showLogos() {
    // Cleared before the first wait, so leaving the scene halfway does not bring the logos back.
    firstTime = false;
    splashPanel->setActive(true);
    if (startTime > 0) co_await seconds(startTime);
    for (const Ref<Object>& logo : splashLogos) {
        if (!logo) continue;
        logo->setActive(true);
        co_await ScreenFade::toClear();
        if (splashTime > 0) co_await seconds(splashTime);
        // The logo goes off behind black, and the last one leaves the screen black for `startUp`
        // to go on from.
        co_await ScreenFade::toBlack();
        logo->setActive(false);
    }
    splashPanel->setActive(false);
}

void MainMenu::newGame() {
    SceneControl::LoadScene(newGameScene, newGameWorld, newGameLevel);
}

void MainMenu::continueGame() {
    SaveGameControl::LoadGame();
}

void MainMenu::quitGame() {
    platform().quit();
}

void MainMenu::showCredits() {
    if (!creditsPanel) return;
    creditsPanel->setActive(!creditsPanel->activeInHierarchy());
    // Stopped on opening as well as closing, so two routines never move the bar at once.
    stopCreditsScroll();
    // Asked again after the switch, because a panel under an inactive parent stays hidden even
    // when it is set active.
    if (creditsScrollBar && creditsPanel->activeInHierarchy()) scrolling = start(scrollCredits());
}

Routine MainMenu::scrollCredits() {
    co_await nextFrame();
    // 1 is the top of the credits and 0 their end.
    creditsScrollBar->setValue(1);
    co_await nextFrame();
    while (creditsScrollBar->value() > creditsEnd) {
        // Starts from the bar's present value, so the scroll goes on from wherever the player
        // drags it. Multiplied by the frame time, a speed of 0.05 takes about 20 seconds at any
        // frame rate.
        creditsScrollBar->setValue(creditsScrollBar->value() - creditsScrollSpeed * frameTime());
        co_await nextFrame();
    }
}

void MainMenu::hoverSnd() {
    logInfo("Play hoverSnd Here");
}

void MainMenu::showfirstTime() {
    logInfo("{} >>> firstTime = {}", object().name, formatBool(firstTime));
}

void MainMenu::setfirstTimeTrue() {
    // Has no effect on a menu already shown; the next `startUp` reads it.
    firstTime = true;
    showfirstTime();
}

void MainMenu::setfirstTimeFalse() {
    firstTime = false;
    showfirstTime();
}

void MainMenu::describe(Type<MainMenu>& type) {
    using T = MainMenu;
    type.members<&T::firstTime, &T::debugMode, &T::newGameScene, &T::newGameWorld, &T::newGameLevel, &T::creditsTxtFile,
                 &T::creditsScrollSpeed, &T::startTime, &T::splashTime, &T::splashPanel, &T::splashLogos,
                 &T::versionTxt, &T::creditsTxt, &T::mainMenuPanel, &T::continueButton, &T::creditsPanel,
                 &T::creditsScrollArea, &T::creditsScrollBar>();
    type.members<&T::newGame, &T::continueGame, &T::quitGame, &T::showCredits, &T::stopCreditsScroll, &T::hoverSnd,
                 &T::showfirstTime, &T::setfirstTimeTrue, &T::setfirstTimeFalse>();
}

}  // namespace KVAssets
