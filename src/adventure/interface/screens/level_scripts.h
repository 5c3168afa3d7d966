#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "shell/vocabulary.h"

class Nav_Level;
class Obj_Game;
class Obj_NavTarget;

/// What the scripts share that greet the player on a screen with a sound, some lines and a flash.
class ArrivalScript : public engine::Component {
public:
    int repeat = -1;  ///< Runs left; -1 for no limit.
    engine::List<std::string> msgs;
    bool typeEffect = false;
    int corFlash = Flash::None;
    engine::AudioClipRef startSound;

    static void describe(engine::Type<ArrivalScript>& type);

protected:
    /// False when no run is left.
    bool spendRun();
    void announce(bool flashUntilStopped) const;
};

/// Speaks once the move to its screen, and any load, is over.
class NavTrigger : public ArrivalScript {
public:
    bool forceWait = true;  ///< Holds the game until the lines are read.
    float delay = 0;

    static void describe(engine::Type<NavTrigger>& type);

private:
    void onEnable() override;
    engine::Routine startWait();
};

/// Makes its screen one that the player only passes through: it says its lines and moves on.
class NavTransition : public ArrivalScript {
public:
    float waitTime = 1;
    bool navFade = true;
    engine::Ref<engine::Object> targetNav, enterPoint;
    engine::AudioClipRef targetSound;

    void navegaTarget(engine::Ref<engine::Object> target);

    static void describe(engine::Type<NavTransition>& type);

protected:
    void onDisable() override;
    engine::Routine announceOnceActivated();

private:
    void onEnable() override;
    engine::Routine startTransition();
};

/// A pass-through screen that shows its first two backgrounds in turn.
class NavAnim : public NavTransition {
public:
    engine::Ref<Nav_Level> nav_Level;
    engine::List<engine::AudioClipRef> sounds;  ///< The first plays with the second picture.

    static void describe(engine::Type<NavAnim>& type);

private:
    void onEnable() override;
    void onDisable() override;
    engine::Routine startAnim();
};

/// The first time that it is switched on, leads a screen's arrow or a doorway somewhere else.
class NavChangeTarget : public engine::Component {
public:
    enum class direction { None, Up, Back, Left, Right };

    engine::Ref<Nav_Level> navLevel;
    direction dirTarget = direction::None;
    engine::Ref<Obj_NavTarget> objNavTarget;
    engine::Ref<engine::Object> navTarget;
    bool doFade = false;
    engine::Ref<Obj_Game> obj_Game;
    bool objSelectNav = false;  ///< Without `navLevel`: selecting `obj_Game` then only fires its trigger.

    bool firstTime = true;

    static void describe(engine::Type<NavChangeTarget>& type);

private:
    void onEnable() override;
    void changeArrow() const;
    void makeSelectTrigger() const;
};

/// Gives screens other music and background sounds, from their next activation on.
class Nav_Music : public engine::Component {
public:
    bool runOnEnable = true;
    bool runOnTrigger = false;
    engine::List<engine::Ref<Nav_Level>> navLevels;
    engine::List<int> musicIndex, ambientIndex;  ///< One for each screen; a list of another length is ignored.

    void triggerScript();
    void Trigger_Verb();

    static void describe(engine::Type<Nav_Music>& type);

private:
    void onEnable() override;
};

/// Only logs when its screen first starts and whenever it is entered.
class NavCustom : public engine::Component {
    void onStart() override;
    void onEnable() override;
};
