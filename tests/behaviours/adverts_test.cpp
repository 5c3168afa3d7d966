/*
 * Checks when advert offers appear, what their outcomes lead to, and that the game is given back
 * afterwards. Offers come from a schedule by time, a schedule by shots fired, and objects that ask
 * for one. The tests bring them on with seconds, fire or a loaded requester, answer them with
 * press or endAdvert, and read through offer which panel shows. The schedules share the panels, so
 * several tests let one fall due while another's offer is open.
 */
#include "behaviours/adverts/ad_schedulers.h"
#include "behaviours/adverts/ads_control.h"
#include "shell/feedback/console_msg.h"
#include "shell/game/control_0.h"
#include "shell/game/holds_the_game.h"
#include "shell/shell_test.h"
#include "shell/touch/input_android.h"
#include "shooting/weapons/firearm/weapon.h"

using namespace engine;

namespace {

class Adverts : public ShellTest {
protected:
    // The touch platform is needed because no offers appear on the desktop.
    void SetUp() override { launchRoom("--platform touch"); }

    /// The index of the panel that shows, or -1.
    static int offer() {
        const ObjectList& panels = AdsControl::instance->AdPanels;
        // Finds the first panel that shows; if two did, the lower index would win.
        auto shown = std::find_if(panels.begin(), panels.end(), isShown);
        return shown == panels.end() ? -1 : static_cast<int>(shown - panels.begin());
    }
    /// A tap on a button of the offer that shows, as soon as the offer lets one through, or at once.
    void press(const std::string& button, bool atOnce = false) {
        // An offer ignores taps just after it opens, so a normal press waits that time out first.
        // An offer must be showing, since its index picks the panel.
        if (!atOnce) seconds(HoldsTheGame::settleSeconds);
        play(fmt::format("click \"{}/Panel/{}\"\nframes 4", AdsControl::instance->AdPanels[offer()]->path(), button));
    }
    /// Accepts the offer that shows, and lets the advert end that way.
    void endAdvert(const std::string& outcome) {
        // Set for each outcome, so that a failure asked for earlier does not carry over to the
        // next advert.
        play(fmt::format("set \"Advert Service:TestAdverts.failLoad\" {}", outcome == AdOutcome::Failed));
        press("Watch");
        // A skipped advert is ended by its button; a finished one is left to run out.
        if (outcome == AdOutcome::Skipped) play("click \"Skip Advert\"");
        play("until \"Test Advert:active\" == false 6\nframes 2");
    }
    void expectPlayable() {
        // An outcome may bring up a further panel, as a failed load does, and that one has to be
        // declined before the game is free.
        if (offer() >= 0) press("Not Now");
        EXPECT_EQ(offer(), -1);
        EXPECT_EQ(timeScale(), 1);
        EXPECT_TRUE(Control_0::GameMode(Allows::FreePlay));
    }
    void fire(int shots) {
        Weapon::weaponsAmmoSave.shotsTotal += shots;
        // The total is raised directly, and the two frames let the shot schedule notice it.
        frames(2);
    }
};

}  // namespace

TEST_F(Adverts, TheOutcomeOfATimedOfferDecidesWhenTheNextComes) {
    // The last figure is the wait in seconds until the next timed offer.
    const std::tuple<const char*, const char*, double> cases[] = {
        {AdOutcome::Finished, "Thanks for watching", 300},
        {AdOutcome::Skipped, "TIP:", 180},
        {AdOutcome::Failed, "No Internet Connection!", 60},
    };
    for (const auto& [outcome, line, wait] : cases) {
        launchRoom("--platform touch --fps 10");
        play("until \"Regular Offer:active\" == true 1000");
        endAdvert(outcome);
        play(fmt::format("expect Console_Msg.instance.console_msg.text has \"{}\"", line));
        expectPlayable();
        // Brackets the wait: for 300 seconds, nothing shows after 297, and the offer is there
        // after 301.
        seconds(wait - 3);
        EXPECT_EQ(offer(), -1) << outcome;
        seconds(4);
        EXPECT_EQ(offer(), 1) << outcome;
    }
}

TEST_F(Adverts, TheShotScheduleFollowsItsModeThroughEveryOutcome) {
    struct Case {
        int mode, panel;
        const char* outcome;
        int nextPanel;  ///< Fifty shots later.
    };
    // In mode 0, for example, panel 0 comes at the fiftieth shot. If its advert finishes, the next
    // fifty shots bring nothing; if it is skipped or fails, they bring panel 1.
    const Case cases[] = {
        {0, 0, AdOutcome::Finished, -1}, {0, 0, AdOutcome::Skipped, 1},  {0, 0, AdOutcome::Failed, 1},
        {1, 1, AdOutcome::Finished, 1},  {1, 1, AdOutcome::Skipped, 1},  {1, 1, AdOutcome::Failed, 2},
        {3, 2, AdOutcome::Finished, -1}, {3, 2, AdOutcome::Skipped, -1}, {3, 2, AdOutcome::Failed, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("mode {}, {}", c.mode, c.outcome));
        launchRoom("--platform touch");
        ShotsMonitor::instance->currentMode = c.mode;
        // Forty-nine shots must not be enough; the fiftieth brings the offer.
        fire(49);
        EXPECT_EQ(offer(), -1);
        fire(1);
        ASSERT_EQ(offer(), c.panel);
        endAdvert(c.outcome);
        expectPlayable();
        fire(50);
        EXPECT_EQ(offer(), c.nextPanel);
    }
}

TEST_F(Adverts, EachScheduleHearsOnlyTheOutcomesAndButtonsOfItsOwnOffers) {
    launchRoom("--platform touch --fps 10");
    ShotsMonitor::instance->currentMode = ShotsMonitor::AdFree;
    fire(50);
    ASSERT_EQ(offer(), 0);
    // Declining is not an outcome, so no console line may follow.
    press("Not Now");
    play("expect Console_Msg.instance.console_msg.text == \"\"");
    fire(50);
    EXPECT_EQ(offer(), 1);
    endAdvert(AdOutcome::Finished);
    EXPECT_EQ(AdsTimeMonitor::current->lastAdTime, 0) << "neither was a timed offer";

    play("until \"Regular Offer:active\" == true 1000");
    endAdvert(AdOutcome::Failed);
    // The failed load brings up panel 2. Declining it must leave the shot schedule in its mode and
    // not waiting, since the offer was not its own.
    ASSERT_EQ(offer(), 2);
    press("Not Now");
    EXPECT_EQ(ShotsMonitor::instance->currentMode, ShotsMonitor::Regular);
    EXPECT_FALSE(ShotsMonitor::instance->isWaiting);
}

TEST_F(Adverts, ALoadedGameWithManyShotsBringsOneOfferOnly) {
    // Ten times the usual fifty shots arrive at once, and must not queue up ten offers.
    fire(500);
    endAdvert(AdOutcome::Finished);
    frames(5);
    EXPECT_EQ(offer(), -1);
}

TEST_F(Adverts, ARequestersActionsRunOnceWhenItsPanelCloses) {
    // Prize is toggled and not just enabled, so a second run of the actions would switch it off
    // again and be noticed.
    load(R"(
- {name: Prize, active: false}
- {name: Asker, components: [AdEnable: {adIndex: 1, delay: 1, actions: {toggleObjs: [/Prize]}}]})");
    EXPECT_EQ(offer(), -1);
    seconds(1.1);
    endAdvert(AdOutcome::Skipped);
    // Closing once more must not run the actions again.
    AdsControl::instance->closeAll();
    EXPECT_TRUE(object("Prize").active());
}

TEST_F(Adverts, NoneEverAppearsOnTheDesktop) {
    // At two frames a second, the 1000 seconds below take only 2000 frames. Both shots and time go
    // well past what brings an offer on touch.
    launchRoom("--fps 2");
    fire(200);
    seconds(1000);
    EXPECT_EQ(offer(), -1);
}

TEST_F(Adverts, AnOpenOfferStopsTheLookPadUntilItCloses) {
    launchRoom("--platform touch --fps 10");
    load("- {name: Asker, components: [EnableAndroidGUI: {axisGUI: [-1], buttonsGUI: [-1]}]}");
    frames(6);
    const auto swipe = [&] {
        play("touch 2 down 700 500\nframes 1\ntouch 2 move 750 500\nframes 1");
        // The turn is read while the finger is still down; lifting it afterwards lets the next
        // swipe start afresh.
        const Vec2 turn = InputAndroid::inputRotation;
        play("touch 2 up 750 500\nframes 2");
        return turn;
    };
    EXPECT_NE(swipe(), Vec2(0));

    play("until \"Regular Offer:active\" == true 1000");
    EXPECT_EQ(swipe(), Vec2(0));
    EXPECT_FALSE(Control_0::GameMode(Allows::FreePlay));
    expectPlayable();
    EXPECT_NE(swipe(), Vec2(0));
}

// An offer comes unasked, so that a tap meant for the game may come as it opens.
TEST_F(Adverts, AnOfferThatHasJustOpenedTakesNoTap) {
    launchRoom("--platform touch --fps 10");
    play("until \"Regular Offer:active\" == true 1000");
    press("Watch", true);
    EXPECT_EQ(offer(), 1);
    play("expect \"Test Advert:active\" == false");
    press("Not Now");
    EXPECT_EQ(offer(), -1);
}

TEST_F(Adverts, OneOfferShowsAtATimeAndOneThatFallsDueWaitsForItToGo) {
    launchRoom("--platform touch --fps 10");
    ShotsMonitor::instance->currentMode = ShotsMonitor::AdFree;
    fire(50);
    ASSERT_EQ(offer(), 0);
    // Long enough for the timed offer to fall due, which must stay hidden behind panel 0 and
    // appear once that is declined.
    seconds(1000);
    EXPECT_FALSE(isShown(AdsControl::instance->AdPanels[1])) << "the timed offer came over the shot offer";
    press("Not Now");
    EXPECT_EQ(offer(), 1);

    fire(50);
    EXPECT_FALSE(ShotsMonitor::instance->isWaiting) << "the shot offer came over the timed offer";
    press("Not Now");
    // Panel 1 again, but isWaiting is now true: this is the shot offer that was held back.
    EXPECT_EQ(offer(), 1);
    EXPECT_TRUE(ShotsMonitor::instance->isWaiting);
}

TEST_F(Adverts, AnOfferGivesBackOnlyTheGameThatItTookAndNotOneThatAScriptTookMeanwhile) {
    launchRoom("--platform touch --fps 10");
    load("- {name: Instructor, components: [Course01]}");
    play("until \"Regular Offer:active\" == true 1000");
    ASSERT_EQ(Control_0::gameMode, Mode::Busy);
    // The script takes the game while the offer already holds it, so closing the offer must leave
    // the mode Busy.
    play("call Instructor:Course01.lockGame true");
    press("Not Now");
    EXPECT_EQ(Control_0::gameMode, Mode::Busy) << "the instructor's hold was given away";

    play("call Instructor:Course01.unlockGame");
    play("until \"Regular Offer:active\" == true 1000");
    press("Not Now");
    EXPECT_TRUE(Control_0::GameMode(Allows::FreePlay));
}

TEST_F(Adverts, AShotOfferEndedByAnOutcomeThatNoScheduleKnowsLetsTheTimedOffersComeAgain) {
    launchRoom("--platform touch --fps 10");
    ShotsMonitor::instance->currentMode = ShotsMonitor::AdFree;
    fire(50);
    ASSERT_EQ(offer(), 0);
    // An outcome that matches none of the known ones must still free the way for the timed
    // schedule.
    ShotsMonitor::instance->stopMonitor("Interrupted");
    AdsControl::instance->closeAll();
    play("until \"Regular Offer:active\" == true 1000");
    EXPECT_EQ(offer(), 1);
}
