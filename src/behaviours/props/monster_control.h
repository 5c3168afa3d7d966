#pragma once

#include "shell/actions_block.h"

namespace engine {
class Animator;
}

/// A figure that walks a loop of waypoints, looks at points and plays numbered acts. Its animator has the flags
/// "Walking" and "Acting" and the number "Act_Number"; an act ends with the event "End_Acting_Trigger".
class Monster_Control : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;  ///< The object's own when empty.
    bool use_anim = false;
    ObjectList waypoints, lookPoints;
    engine::List<int> actingPoints;  ///< The act at each waypoint; 0 for none.
    float waypointRadius = 1;
    bool loop = true;
    bool fixed_look = false;       ///< Faces a look point, not its way.
    bool lock_tilt = false;        ///< Only its heading turns.
    bool Nav_lookpoint = false;    ///< The look points advance with the waypoints.
    bool Nav_actingpoint = false;  ///< Acts at every waypoint.
    float speed = 2;               ///< Metres a second.
    float ang_speed = 10;          ///< 0 turns at once.

    bool Walking = true, Looking = true, Acting = false;
    bool act_next = false, stop_next = false, stop_look = false;  ///< What to do at the next waypoint.
    int targetwaypoint = 0, targetLookpoint = 0, targetActingpoint = 0;

    void End_Acting_Trigger();

    static void describe(engine::Type<Monster_Control>& type);

private:
    void onStart() override;
    void onFrame() override;

    void walk();
    void arrive();
    void look();
    void act();
    void endAct();
    void obeyStopLook();
    void markRoute() const;
};
