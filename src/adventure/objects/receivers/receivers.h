#pragma once

#include "adventure/objects/actions/console_lines.h"
#include "engine/render/texture.h"
#include "shell/actions_block.h"

class Nav_Level;

/// Accepts an item that is used on its object.
class ObjCombine : public engine::Component {
public:
    static constexpr int anyItem = -1;

    int objCombine = 0;
    engine::List<int> objCombines;  ///< Further items that it accepts.
    bool sendTrigger = true;        ///< To its own object, once play goes on.
    TextList combineMsgs;
    bool typeEffect = false;
    bool callResidual = true;  ///< Any other item gets a refusal.
    bool forceWait = false;
    engine::List<int> removeInvObjs, addInvObjs;
    bool invLastPage = true;
    ObjectList disableObjs, enableObjs;
    engine::AudioClipRef changeSound;

    void Combine_Custom();

    static void describe(engine::Type<ObjCombine>& type);

private:
    engine::Routine triggerInPlay();
};

/// A lock that its key turns either way. Using the unlocked door triggers its own object.
class ObjDoor : public engine::Component {
public:
    int objKey = -1;
    bool locked = false;
    engine::AudioClipRef unlockSound;
    bool sendTrigger = false;  ///< Turning the key triggers it too.
    TextList lockedMsgs, unlockedMsgs, lockingMsgs;
    bool typeEffect = false;
    bool forceWait = false;

    void Combine_Custom();
    void Use_Verb_Custom();

    static void describe(engine::Type<ObjDoor>& type);

private:
    void say(const TextList& lines);
};

/// Changes the background of screens when it is triggered.
class ObjChangeBackground : public engine::Component {
public:
    int newBackground = 0;
    engine::List<engine::Ref<Nav_Level>> nav_Level;
    ObjectList disableObjs, enableObjs;
    engine::AudioClipRef changeSound;

    void Trigger_Verb();

    static void describe(engine::Type<ObjChangeBackground>& type);
};

/// Opens the inspect panel, with pictures of its own or else those of the selection.
class Obj_Inspect : public engine::Component {
public:
    int Obj_Num = 0;
    engine::List<engine::SpriteRef> inspectSprites;

    void Inspect_Verb();

    static void describe(engine::Type<Obj_Inspect>& type);
};

/// A way to another screen.
class Obj_NavTarget : public engine::Component {
public:
    bool navFade = true;
    engine::Ref<engine::Object> targetNav, enterPoint;
    engine::AudioClipRef targetSound;

    void Trigger_Verb() { navegaTarget(targetNav); }
    void navegaTarget(engine::Ref<engine::Object> target);

    static void describe(engine::Type<Obj_NavTarget>& type);
};
