#pragma once

#include "adventure/objects/characters/character.h"

class Cursor_Obj;
class Obj_Game;

/// What a save keeps of a character.
struct NPC_PFSav {
    bool stopNPC = false;
    bool isMoving = false, isRotating = false, isActing = false;
    bool pathFinished = true, lookFinished = true, actFinished = true;
    bool useAnimation = false;
    bool lockInteraction = false;
    bool isNavigating = false, loopWaypoints = false, stopNextWP = false;
    int targetwaypoint = 0;
    bool navigateOnEnable = false, resetOnDisable = true, resetOnEnable = false;

    static void describe(engine::Type<NPC_PFSav>& type);
};

/// A character that the game moves: along a route with things to do at each waypoint, or by a script's requests.
/// A negative entry of `actingPoints` plays after the waypoint's trigger point instead of before it.
class NPC_PF : public Character {
public:
    /// What happens on arrival at a waypoint.
    struct TrigAction {
        bool sendEDT = false;  ///< Enable, disable and toggle.
        ObjectList disableObjs, enableObjs, toggleObjs;
        bool sendTrigger = false;
        ObjectList triggerObjs;
        bool sendObjCustom = false;
        std::string runObjCustom, argument;
        ObjectList sendMsgCustom;
        bool stopNPC = false;
        bool setLoop = false, unSetLoop = false;
        bool setFixNav = false, unSetFixNav = false;
        bool restartNav = false;
        bool goToWayPoint = false;
        int wayPoint = 0;
        bool goToPositon = false;  ///< Leaves the route for `positionPoint`.
        engine::Ref<engine::Object> positionPoint;

        static void describe(engine::Type<TrigAction>& type);
    };

    bool lockInteraction = false;
    engine::Ref<engine::Object> objInteraction;  ///< Its clickable object.
    engine::Ref<Cursor_Obj> objCursor;           ///< Those of `objInteraction` when empty.
    engine::Ref<Obj_Game> objGame;
    bool clampAnimVel = true;
    bool fixedNavigation = false;  ///< The route stays at its waypoint.
    // What a goal that cannot be reached does.
    bool stopInvalid = false, skipInvalid = false;
    bool skipToNextWP = false;
    int skipToWP = -1;
    engine::List<float> chaseWaypoint;  ///< Seconds after which the walk to a moving waypoint is renewed.
    engine::List<TrigAction> triggerPoints;
    bool resetOnDisable = true;

    float updateChaseTime = 0;
    bool skipWayPointCount = false;  ///< A trigger point has moved the route.

    void setInteractable(bool active);

    NPC_PFSav saveValues(NPC_PFSav objSave = {}) const;
    void loadValues(const NPC_PFSav& objSave);

    static void describe(engine::Type<NPC_PF>& type);

private:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    bool movePlayer(engine::Vec3 destinationPosition) override;
    void stopPlayer() override;
    engine::Routine navigateWaypoints() override;
    bool takesOrders() const override { return isActive(); }
    engine::Animator* drivenAnimator() const override { return useAnimation ? animator.get() : nullptr; }

    void skipWaypoint(engine::Vec3 missed);
    void chase();
    void runTriggerPoint(const TrigAction& point);

    engine::List<int> unreachable;  ///< The waypoints that the present chain of skips has tried.
};
