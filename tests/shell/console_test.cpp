/*
 * Sends lines to the on-screen console and checks which one is showing as time passes. There are
 * two ways in: a replacing line takes over at once and drops the queue, while queued lines wait
 * their turn. Both share one console instance, so the order of calls and the seconds between them
 * decide the result.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/feedback/console_msg.h"
#include "shell/feedback/flash_color.h"
#include "shell/game/control_0.h"
#include "shell/shell_test.h"

namespace {

class Console : public ShellTest {
protected:
    static std::string line() { return Console_Msg::instance->console_msg->text; }
};

}  // namespace

TEST_F(Console, QueuedLinesTakeTurnsAndCutAReplacingOne) {
    Console_Msg::showMsg("replacing");
    Console_Msg::showMsgSeq("first", 0, 1);
    // An empty line must not take a turn, or the text would be blank when "second" is due.
    Console_Msg::showMsgSeq("");
    Console_Msg::showMsgSeq("second");
    EXPECT_EQ(line(), "first");
    seconds(1.2);
    EXPECT_EQ(line(), "second");
    // "second" starts at about 1.0 and lasts about three seconds, so it still shows at 3.9 and is
    // gone by 4.2.
    seconds(2.7);
    EXPECT_TRUE(Console_Msg::isShowingMsg());
    seconds(0.3);
    EXPECT_FALSE(Console_Msg::isShowingMsg());
}

TEST_F(Console, AReplacingLineEndsTheQueue) {
    Console_Msg::showMsgSeq("first");
    Console_Msg::showMsgSeq("second");
    Console_Msg::showMsg("now", 0, 1);
    EXPECT_EQ(line(), "now");
    seconds(1.1);
    // Had the queue survived, "first" or "second" would be showing by now.
    EXPECT_FALSE(Console_Msg::isShowingMsg());
}

TEST_F(Console, ASkipCountsOnlyAfterTheGuardAndNeverDuringThePause) {
    Console_Msg::showMsg("wait");
    // The first Space comes too early to count and the second falls in the pause. The five paused
    // seconds must not use up the line's time either.
    play("seconds 0.2\nkey Space\nseconds 0.3\nkey Escape\nkey Space\nseconds 5\nkey Escape\nframes 2");
    EXPECT_EQ(line(), "wait");
    play("key Space");
    EXPECT_FALSE(Console_Msg::isShowingMsg());
}

TEST_F(Console, TypingGoesByLettersAndASkipCompletesIt) {
    Console_Msg::typeMsg("Ação agora");
    seconds(0.15);
    // The second letter takes two bytes in UTF-8, so counting bytes would cut it in half here.
    EXPECT_EQ(line(), "Aç");
    play("key Return\nseconds 0.5");
    EXPECT_EQ(line(), "Ação agora");

    Console_Msg::typeMsg("At once", Narrator::Instructor);
    // This narrator's lines appear whole even when typing is asked for.
    EXPECT_EQ(line(), "At once");
    EXPECT_TRUE(Console_Msg::instance->leftPortrait->object().activeInHierarchy());
}

TEST_F(Console, DarkNarratorsGetALightBacking) {
    for (int narrator = 0; narrator <= 17; ++narrator) {
        Console_Msg::showMsg("text", narrator);
        auto brightness = [](engine::Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
        const Console_Msg& console = *Console_Msg::instance;
        // The weights follow how bright each colour looks to the eye; the absolute difference
        // accepts light on dark as well as dark on light.
        EXPECT_GT(std::abs(brightness(console.console_msg->color) - brightness(console.backing->color)), 0.2f)
            << narrator;
    }
}

TEST_F(Console, AFlashStartsWhenItsLineIsQueuedAndEasesBackAfterFourSeconds) {
    Console_Msg::showMsgSeq("first");
    Console_Msg::showMsgSeq("passed", 0, 0, Flash::Passed);
    const Flash_Color& flash = *Flash_Color::instance;
    // "first" is still showing, yet the flash of the line queued behind it has already begun.
    EXPECT_TRUE(flash.Flashing && flash.Cor_selected == flash.Cor_2);
    seconds(4.1);
    EXPECT_FALSE(flash.Flashing);
    seconds(5);
    EXPECT_EQ(flash.Imagem->color, flash.Cor_0);
}

TEST_F(Console, ScriptsAndMessagesReachTheShorthands) {
    // At 1.1 seconds "second" has just begun to be typed, so it is incomplete, and half a second
    // later it is whole. Arguments left out fall back to defaults, so the last call shows an empty
    // text.
    play(R"(
call Console_Msg.showMsg "for a second" 0 1
expect Console_Msg.instance.console_msg.text == "for a second"
seconds 1.1
expect Console_Msg.instance.isShowing == false
call Console_Msg.showMsgSeq first 0 1
call Console_Msg.typeMsgSeq second
expect Console_Msg.instance.console_msg.text == first
seconds 1.1
expect Console_Msg.instance.console_msg.text != second
seconds 0.5
expect Console_Msg.instance.console_msg.text == second
call Console_Msg.typeMsg typed
expect Console_Msg.instance.console_msg.text == ""
send Console showMsg "by message"
expect Console_Msg.instance.console_msg.text == "by message"
call Console_Msg.showMsg
expect Console_Msg.instance.console_msg.text == "")");
}
