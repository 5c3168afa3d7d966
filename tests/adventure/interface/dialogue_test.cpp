/*
 * Holds conversations on the four test screens and checks the dialogue data behind them. The
 * fixture opens a talk through `Talk_Control` and waits until the option menu takes clicks; the
 * tests then click options by name and read the game mode, the texts and the objects' action
 * counters. One test walks the data tables directly instead, and the last drives a `TalkBrother`
 * component that it loads itself.
 */
#include "adventure/interface/dialogue/talk_control.h"
#include "adventure/interface/screens_fixture.h"

using namespace engine;

namespace {

class Dialogue : public FourScreens {
protected:
    // Bell is passed as the talk's object so that a test can see the effect of triggers on it.
    void talk(int dialogue) {
        Talk_Control::instance->Obj_Talk(dialogue, true, object("Bell"));
        awaitMenu();
    }
    // The message has to end before the menu is awaited: `allowClick` is tested last, since an
    // option clicked before then does not count.
    void awaitMenu() {
        play("until Console_Msg.isShowingMsg == false\nframes 3\nuntil Talk_Control.allowClick == true 1");
    }
};

}  // namespace

TEST_F(Dialogue, EveryOptionHasANarratorForEachLineAndLeadsToAMenu) {
    for (int language : {0, 1}) {
        play(fmt::format("call SettingsControl.instance.setLanguage {}", language));
        ASSERT_EQ(TalkDataBase::Talk_DataBase.size(), 6u);
        for (const auto& entry : TalkDataBase::Talk_DataBase) {
            const TalkDataBase::Tree& tree = entry.second.Talk_Tree;
            for (const auto& branch : tree) {
                for (const TalkDataBase::Node& node : branch) {
                    for (int option = 1; option <= 5; ++option) {
                        // The first string of a node holds one character per option in several
                        // groups. Option 2 has its target branch at 2, its target node at 8 and a
                        // flag at 14, where '0' means there is nothing to check.
                        if (node[0][12 + option] == '0') continue;
                        // The first piece of an option's text is not a spoken line, hence the
                        // minus one: a text of four pieces needs three narrator characters.
                        EXPECT_EQ(split(node[0], '/')[option].size(), split(node[option], '/').size() - 1)
                            << node[option];
                        EXPECT_NO_THROW(tree[node[0][option] - '0'][node[0][6 + option] - '0']) << node[option];
                    }
                }
            }
        }
    }
}

// The right button must not choose the option, so no message may show after it. The left click
// does choose it, and the option is gone from the next menu until the language is switched, when
// it returns with its Portuguese text.
TEST_F(Dialogue, AOnceOnlyOptionGoesUntilTheLanguageChanges) {
    talk(10);
    play("expect \"Option 5:active\" == false\nclick \"Option 2\" Mouse1\nexpect Console_Msg.isShowingMsg == false");
    play("click \"Option 2\"\nexpect \"Option 1:Button.interactable\" == false");
    awaitMenu();
    play(R"(
expect "Option 2:active" == false
call SettingsControl.instance.setLanguage 1
expect "Option 2:Text.text" has "Estou procurando")");
}

// Clicks about 0.3 and 0.6 seconds after the panel appears must leave `Nivel` at 0. The third, at
// about 1.2 seconds, counts and leads to a menu from another branch.
TEST_F(Dialogue, OptionsFollowTheirBranchAndEarlyClicksDoNotCount) {
    Talk_Control::instance->Obj_Talk(1, true, nullptr);
    play(R"(
until "Talk Panel:active" == true
seconds 0.3
click "Option 2"
seconds 0.3
click "Option 2"
expect Talk_Control.Nivel == 0
seconds 0.6
click "Option 2")");
    awaitMenu();
    play("expect \"Option 3:Text.text\" == \" > Vai para o novo Galho...\"");
}

// The cursor is locked before the talk, so finding it locked at the end shows that the talk
// restored it. Mode 4 must still hold five frames after the exit is clicked, because the closing
// lines are still running.
TEST_F(Dialogue, TriggersReachTheObjectAndTheExitGivesModeAndCursorBackAfterItsLines) {
    play("call Control_0.instance.lockCursor");
    talk(0);
    play("click \"Option 2\"");
    awaitMenu();
    play(R"(
expect Bell:Obj_Action[1].runTimes == 4
click "Option 1"
frames 5
expect Control_0.gameMode == 4
until Control_0.gameMode == 1
expect Bell:Obj_Action.runTimes == 4
expect Control_0.cursorLocked == true)");
}

// The second talk begins while the first is open. Backspace is pressed during the pause and must
// not end it; leaving the pause then has to arrive in mode 1, not back in mode 4.
TEST_F(Dialogue, NeitherASecondGreetingNorAPauseLeavesTheGameInTheTalk) {
    Talk_Control::instance->Obj_Talk(2, true, nullptr);
    Talk_Control::instance->Obj_Talk(3, false, nullptr);
    play(R"(
expect Control_0.gameMode == 4
key Escape
key Backspace
frames 5
expect Control_0.gameMode == 0
key Escape
until Control_0.gameMode == 1 1
expect "Talk Panel:active" == false)");
}

TEST_F(Dialogue, TheBrotherExplainsOnceHelpsThriceAndThenFallsSilent) {
    load("- {name: Tomb, components: [TalkBrother: {skipObj: ./Hurry}], children: [{name: Hurry}]}");
    const char* answers[] = {"Brother! It's me!!",   "Yes?", "Yes?", "Yes?", "Brother? Are you okay",
                             "Brother? Are you okay"};
    for (const char* answer : answers) {
        play(fmt::format("send Tomb Talk_Verb_Custom\nuntil Console_Msg.instance.console_msg.text has \"{}\" 12",
                         answer));
        // Twelve presses, three frames apart, must be enough to end the talk, because mode 1 is
        // expected straight after them.
        play("expect Control_0.gameMode == 2\nrepeat 12\nkey Backspace\nframes 3\nend");
        play("expect Control_0.gameMode == 1\nexpect Hurry:active == false");
    }
    play("expect Tomb:TalkBrother.interaction == 4");
}
