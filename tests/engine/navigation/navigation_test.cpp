/*
 * Sends an agent across a small generated surface and checks its path, its speed and where it ends
 * up. addYard() builds the ground and returns the agent; tests then set a destination and run the
 * game until the path is used up.
 */
#include "engine/navigation/navigation.h"

#include "support/scene_test.h"

using namespace engine;

class Agents : public SceneTest {
protected:
    /// A yard with a wall across its middle, a dais one step high, and an island beside it.
    NavAgent& addYard() {
        // The ground's top is at y = 0 and the wall spans x from -3 to 3. The yard ends at x = 5
        // and the island begins at 7.5, so no path joins them.
        load(R"(
- {name: Walker, position: [0, 0, -3], components: [NavAgent: {}, CapsuleCollider: {}]}
- name: Yard
  components:
    - NavSurface: {}
    - MeshCollider:
        parts:
          - {box: [10, 1, 10], position: [0, -0.5, 0]}
          - {box: [6, 2, 0.2], position: [0, 1, 0]}
          - {box: [3, 0.2, 2], position: [0, 0.1, 3]}
          - {box: [3, 1, 3], position: [9, -0.5, 0]})");
        return get<NavAgent>("Walker");
    }

    void waitForArrival(NavAgent& agent) {
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(driver().until([&] { return !agent.hasPath(); }, 10));
        EXPECT_EQ(agent.velocity(), Vec3());
    }
};

TEST_F(Agents, AnAgentWalksRoundAWallAndUpAStep) {
    for (int fps : {20, 240}) {
        launch(fmt::format("--bare --fps {}", fps));
        NavAgent& agent = addYard();
        ASSERT_TRUE(agent.setDestination({0, 0, 3}));
        // Straight lines past a corner near x = 3.5 give 2 * sqrt(3.5² + 3²), about 9.2.
        EXPECT_NEAR(agent.remainingDistance(), 9.3f, 0.5f);
        while (agent.hasPath() && gameTime() < 10) {
            frames();
            Vec3 at = agent.object().position();
            // The wall is half as thick as 0.2, so the agent's centre must keep at least 0.1 away
            // from it.
            ASSERT_TRUE(std::abs(at.x) > 3.1f || std::abs(at.z) > 0.2f);
            ASSERT_LE(glm::length(agent.velocity()), agent.speed + 0.01f);
        }
        EXPECT_LT(glm::distance(agent.object().position(), Vec3(0, 0.2f, 3)), 0.06f);
        EXPECT_GT(agent.object().forward().z, 0.3f);
    }
}

TEST_F(Agents, WhatCannotBeReachedIsApproached) {
    NavAgent& agent = addYard();
    EXPECT_EQ(agent.calculatePath({4, 0, 4}).status, NavPath::Status::Complete);
    EXPECT_EQ(agent.calculatePath({9, 0, 0}).status, NavPath::Status::Partial);
    agent.setDestination({1, 0, -50});
    waitForArrival(agent);
    // The yard's edge is at z = -5, and the agent stops short of it, at the nearest point to the
    // goal.
    EXPECT_LT(glm::distance(agent.object().position(), Vec3(1, 0, -4.6f)), 0.15f);

    object("Yard").setActive(false);
    EXPECT_EQ(agent.calculatePath({}).status, NavPath::Status::Invalid);
    EXPECT_FALSE(agent.setDestination({}));
}

TEST_F(Agents, AnAgentStopsResumesKeepsItsDistanceAndIsPlaced) {
    NavAgent& agent = addYard();
    agent.stoppingDistance = 1;
    agent.setDestination({4, 0, -3});
    seconds(0.3);
    agent.stop();
    Vec3 stoppedAt = agent.object().position();
    seconds(1);
    // stop() halts the agent within the same frame but keeps the path, which resume() takes up
    // again.
    EXPECT_EQ(agent.object().position(), stoppedAt);
    agent.resume();
    waitForArrival(agent);
    // The goal is at x = 4, less the stopping distance of 1.
    EXPECT_NEAR(agent.object().position().x, 3, 0.01f);

    agent.setDestination({});
    agent.place({9, 0.4f, 0});
    seconds(1);
    // Placed 0.4 above the island, the agent settles on its surface and no longer makes for the
    // old destination.
    EXPECT_LT(glm::distance(agent.object().position(), Vec3(9, 0, 0)), 0.06f);
}
