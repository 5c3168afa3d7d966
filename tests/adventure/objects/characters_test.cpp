/*
 * Sends a clerk and the walker along routes, through turns and acts and through a shop scene, and
 * checks where they stand and whether each activity ends. Routes run between named marker objects.
 * The helper addClerk makes a new clerk from settings text, and follow turns its journey into a
 * short string that can be compared with an expected one. Activities overlap with walking and with
 * each other, so much of the checking concerns flags such as isActing, actFinished and
 * isNavigating being released.
 */
#include "adventure/objects/characters/npc_pf.h"
#include "adventure/objects/characters/player_pf.h"
#include "adventure/objects/parlour_test.h"
#include "engine/animation/animator.h"

using namespace testing;

namespace {

class Characters : public ParlourTest {
protected:
    // A to D lie within a few units of the origin. Far, at x 20, serves as the waypoint that
    // cannot be reached in the tests of invalid points.
    void SetUp() override {
        ParlourTest::SetUp();
        load(R"(- {name: A, position: [2, 0, 0]}
- {name: B, position: [2, 0, 3]}
- {name: C, position: [-1, 0, 3]}
- {name: D, position: [-3, 0, 1]}
- {name: Far, position: [20, 0, 0]})");
    }

    // The settings land inside the braces of NPC_PF, so "angleStop: 1" becomes "NPC_PF:
    // {angleStop: 1}", while the second argument adds whole components. A reference returned
    // earlier is dead after the next call, because the old clerk is destroyed first.
    NPC_PF& addClerk(const std::string& settings, const std::string& more = "") {
        if (engine::Object* old = engine::findObject("/Clerk")) old->destroyNow();
        load(fmt::format("- {{name: Clerk, template: adventure/character, components: [NPC_PF: {{{}}}, {}]}}", settings,
                         more));
        return get<NPC_PF>("Clerk");
    }

    /// The points at which it stands, and the initials of the acts that it plays, until its route ends.
    std::string follow(Character& character) {
        std::string story;
        // The predicate below runs again and again while a state lasts, so a repeat of the last
        // letter is dropped.
        auto note = [&](char event) {
            if (!story.ends_with(event)) story += event;
        };
        settle([&] {
            if (character.isActing) {
                // Acts are written in lower case, p for Press and s for Stoop, to keep them apart
                // from the waypoints' capitals. Other states are ignored.
                const std::string state = character.animator->state();
                if (state == "Press" || state == "Stoop") note(static_cast<char>(std::tolower(state[0])));
            } else if (character.isNavigating && !character.isMoving) {
                for (const char* name : {"A", "B", "C", "D"}) {
                    const bool there = glm::distance(object(name).position(), character.object().position()) < 0.2f;
                    // Looks at the last two letters only. After "Ap" the character still stands at
                    // A, and A is found, so it is not written twice. After "ApB" the search covers
                    // "pB", which would let a later return to A be recorded.
                    if (there && story.find(name[0], story.size() < 2 ? 0 : story.size() - 2) == story.npos)
                        note(name[0]);
                }
            }
            return !character.isNavigating;
        });
        return story;
    }
};

TEST_F(Characters, ARouteVisitsItsWaypointsAndObeysItsTriggerPoints) {
    // Indexes count from 0. In the first case the acts are Press at A, none at B and Stoop at C,
    // giving "ApBCs". In the second, the trigger point at B jumps to waypoint 3 and C is left out.
    // The last three have no valid point to skip to, or name none, and must end instead of
    // hanging, even with loopWaypoints set.
    const std::pair<const char*, const char*> cases[] = {
        {"waypoints: [/A, /B, /C], lookPoints: [/D], actingPoints: [1, 0, -3]", "ApBCs"},
        {"waypoints: [/A, /B, /C, /D], triggerPoints: [{}, {goToWayPoint: true, wayPoint: 3}]", "ABD"},
        {"waypoints: [/A, /Far, /B, /C], skipInvalid: true, skipToWP: 3", "AC"},
        {"waypoints: [/A, /Far, /B], skipInvalid: true, skipToWP: 1, skipToNextWP: true", "AB"},
        {"waypoints: [/A, /Far, /B], stopInvalid: true", "A"},
        {"waypoints: [/A, /Far, /Far], skipInvalid: true, skipToWP: 2", "A"},
        {"waypoints: [/Far, /B], skipInvalid: true, skipToNextWP: true", ""},
        {"waypoints: [/Far], skipInvalid: true, skipToWP: 5, loopWaypoints: true", ""},
    };
    for (const auto& [settings, story] : cases) {
        EXPECT_EQ(follow(addClerk(std::string("navigateOnEnable: true, ") + settings)), story) << settings;
    }
}

TEST_F(Characters, ATriggerPointThatStopsOrSendsAwayEndsTheRouteThere) {
    // The stop must also cancel the act that is due at the same waypoint, hence the look at
    // isActing two frames later.
    NPC_PF& stopped = addClerk(
        "navigateOnEnable: true, waypoints: [/A, /B], actingPoints: [-3], "
        "triggerPoints: [{stopNPC: true}]");
    play("until Clerk:NPC_PF.isNavigating == false\nframes 2");
    EXPECT_FALSE(stopped.isActing);
    EXPECT_LT(glm::distance(stopped.object().position(), object("A").position()), 0.2f);

    // A route that ends after one waypoint must not call off the walk that its trigger point began.
    for (bool next : {false, true}) {
        // Without navigateOnEnable the clerk waits for the call, so both ways of starting a single
        // step can be tried.
        NPC_PF& sent = addClerk("waypoints: [/A, /B], triggerPoints: [{goToPositon: true, positionPoint: /C}]");
        next ? sent.navigateNextWaypoint(true) : sent.goToWaypoint(0, true);
        settle([&] { return glm::distance(sent.object().position(), object("C").position()) < 0.2f; }, 15);
        EXPECT_FALSE(sent.isNavigating);
    }
}

TEST_F(Characters, TheWalkerFollowsARouteToo) {
    Player_PF& walker = get<Player_PF>("Walker");
    walker.waypoints = {object("A"), object("B")};
    walker.actingPoints = {0, 1};
    walker.restartNavigation(false, true);
    EXPECT_EQ(follow(walker), "ABp");
}

TEST_F(Characters, AChaseFollowsAMovingWaypoint) {
    NPC_PF& clerk = addClerk("navigateOnEnable: true, waypoints: [/B], chaseWaypoint: [0.5]");
    // B moves from x 2 to x -3 while the clerk is on its way. Ending near -3 shows that the target
    // is read again during the walk.
    play("seconds 1\nset B:position [-3,0,-3]\nuntil Clerk:NPC_PF.isNavigating == false");
    EXPECT_NEAR(clerk.object().position().x, -3, 0.2);
}

TEST_F(Characters, ALoadedRouteGoesOnFromItsWaypoint) {
    NPC_PF& first = addClerk("navigateOnEnable: true, waypoints: [/A, /B, /C]");
    play("until Clerk:NPC_PF.targetwaypoint == 1");
    // Taken once A is done and B is the target, and held by value because the next addClerk
    // destroys the first clerk. The second has no navigateOnEnable, so loading alone must set it
    // going, and its story lacks A.
    const NPC_PFSav saved = first.saveValues();
    NPC_PF& second = addClerk("waypoints: [/A, /B, /C]");
    second.loadValues(saved);
    EXPECT_EQ(follow(second), "BC");
}

TEST_F(Characters, ATurnToDueNorthEndsFromEitherSide) {
    NPC_PF& clerk = addClerk("angleStop: 1");
    load("- {name: North, position: [0, 0, 4]}");
    // These yaws lie 60 degrees to either side of north. From 300 the short way crosses the step
    // from 360 to 0, where a plain comparison of angles would never see the turn as done.
    for (float yaw : {300.0f, 60.0f}) {
        clerk.object().setEuler({0, yaw, 0});
        clerk.lookToPosition(object("North"), true);
        play("expect Clerk:NPC_PF.lookFinished == false\nuntil Clerk:NPC_PF.lookFinished == true 1");
    }
}

TEST_F(Characters, ActsEndWhenRepeatedOrUnknown) {
    NPC_PF& clerk = addClerk("");
    // Act 1 comes twice in a row, and 77 falls back to Shrug. Waiting for actFinished in each
    // round keeps one act from running into the next.
    for (const auto& [act, state] : {std::pair{1, "Press"}, {1, "Press"}, {77, "Shrug"}}) {
        clerk.doAct(act, false);
        seconds(0.3);
        EXPECT_EQ(clerk.animator->state(), state);
        play("until Clerk:NPC_PF.actFinished == true 2");
    }
}

TEST_F(Characters, AnActCutByAWalkOrATurnInItsFirstFrameStillEnds) {
    Character* characters[] = {&get<Player_PF>("Walker"), &addClerk("")};
    for (Character* character : characters) {
        for (bool walk : {true, false}) {
            character->doAct(1, false);
            // No frame passes after doAct, so the animator has had no time to enter the act's
            // state. The act must count as finished all the same.
            walk ? character->goToPosition(object("A"), false) : character->lookToPosition(object("D"), false);
            EXPECT_TRUE(driver().until([&] { return character->actFinished; }, 3)) << character->object().name;
            EXPECT_FALSE(character->isActing);
            character->stop(true);
        }
    }
}

TEST_F(Characters, TheShopSceneEndsWithOrWithoutTheItem) {
    load(R"(- {name: Perfume, active: false}
- {name: Alarm, active: false}
- name: Shop
  components: [ShopPuzzle: {player: /Walking/Walker, wayPoints: [/A, /D, /C, /B], perfume: /Perfume, alarmSnd: /Alarm}])");
    addClerk("", "AnimTriggerEvent: {triggerScript: [/Shop]}");
    // The clerk is made after the shop because its trigger event names /Shop, so the shop learns
    // of it only here.
    play("set Shop:ShopPuzzle.clerk Clerk");
    // The first round ends without the item and the second with it. The order matters: Perfume
    // must still be off when the second round begins, which proves that the first ending did not
    // hand it over.
    for (const std::string ending : {"key Q", "send Shop waitTrigger perfume"}) {
        play(R"(send Shop triggerScript
                expect Control_0.gameMode == 2
                until Shop:ShopPuzzle.waitingPlayer == true
                expect Alarm:active == true
                expect Perfume:active == false
                expect Sav_Control.instance.allowSaveGame == false)");
        play(ending);
        play(R"(until Sav_Control.instance.allowSaveGame == true
                expect Control_0.gameMode == 1
                expect Alarm:active == false
                expect Walker:Player_PF.lockPlayer == false)");
    }
    EXPECT_TRUE(object("Perfume").active());
}

}  // namespace
