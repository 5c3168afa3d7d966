/*
 * Launches the room once for each platform and checks which words a caption puts into its world
 * text in both languages. The platform is fixed at launch, so the signs are loaded anew after each
 * one, while the language is switched in the running scene.
 */
#include "engine/render/world_text.h"
#include "shell/shell_test.h"

using namespace engine;
using Captions = ShellTest;

TEST_F(Captions, EachBuildShowsItsOwnWordsInEitherLanguageAndTheSharedOnesWhereItHasNone) {
    struct Case {
        const char* platform;
        const char* english;
        const char* portuguese;
    };
    // The desktop row expects the plain en and pt words, the others the touch and browser ones.
    // Plain has no words for those builds and must show "Walk" and "Andar" in each.
    for (const Case& build : {Case{"desktop", "CLICK, F5", "CLIQUE, F5"}, Case{"touch", "TAP", "TOQUE"},
                              Case{"browser", "CLICK, F4", "CLIQUE, F4"}}) {
        launchRoom(std::string("--platform ") + build.platform);
        load(R"(
- {name: Sign, components: [WorldText, Caption: {en: "CLICK, F5", pt: "CLIQUE, F5", touchEn: TAP, touchPt: TOQUE,
                                                 browserEn: "CLICK, F4", browserPt: "CLIQUE, F4"}]}
- {name: Plain, components: [WorldText, Caption: {en: Walk, pt: Andar}]})");
        // The frame after the switch gives the caption time to rewrite its text.
        play("call SettingsControl.instance.setLanguage 0\nframes 1");
        EXPECT_EQ(get<WorldText>("Sign").text, build.english) << build.platform;
        EXPECT_EQ(get<WorldText>("Plain").text, "Walk") << build.platform;
        play("call SettingsControl.instance.setLanguage 1\nframes 1");
        EXPECT_EQ(get<WorldText>("Sign").text, build.portuguese) << build.platform;
        EXPECT_EQ(get<WorldText>("Plain").text, "Andar") << build.platform;
    }
}
