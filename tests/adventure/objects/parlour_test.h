#pragma once

#include "adventure/objects/inventory/obj_control.h"
#include "shell/game/control_0.h"
#include "support/scene_test.h"

/// Writes down the messages that reach its object, as "Name" or "Name:argument".
class Listener : public engine::Component {
public:
    std::vector<std::string> heard;

    static void describe(engine::Type<Listener>& type);
};

/// The whole game, in a room that is played with the walker until `standUp`.
class ParlourTest : public SceneTest {
protected:
    void SetUp() override;

    void enter(const std::string& options = "");
    /// Goes over to first person, with a locked cursor.
    void standUp();
    /// A clickable crate with a listener. `more` continues its list of components.
    void addThing(const std::string& name, const std::string& objGame, const std::string& more = "",
                  const std::string& position = "[1, 1, 1]");
    /// What the object has heard since the last time.
    std::vector<std::string> heardBy(const std::string& name);
    std::string line() const;
    void carry(engine::List<int> items);
    void settle(engine::FunctionRef<bool()> condition, double timeLimit = 30);
};
