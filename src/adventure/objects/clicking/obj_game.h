#pragma once

#include "adventure/objects/actions/approach.h"
#include "adventure/objects/actions/console_lines.h"
#include "engine/render/texture.h"
#include "engine/ui/pointer/pointer_event.h"
#include "shell/actions_block.h"
#include "shell/vocabulary.h"

struct ObjGame;

/// Makes its object clickable: each mouse button has a verb, and each verb a mode that says how it runs.
class Obj_Game : public Approach,
                 public LineStyle,
                 public engine::HoverHandler,
                 public engine::PressHandler,
                 public engine::ClickHandler,
                 public engine::DropHandler {
public:
    /// How a verb runs. `Active` is the built-in behaviour from the object table.
    enum class Verbs { None, Active, Custom, Trigger, Inspect, Single, Dialog, TriggerScript };
    /// What a mouse button, either of the two, does. From `Trigger` on they run whatever the verbs' modes are.
    enum class RightVerbs {
        None,
        Select,
        Look,
        Use,
        Combine,
        Pickup,
        Talk,
        Okay,
        Cancel,
        Trigger,
        Inspect,
        Single,
        Dialog,
        LeftMouse,
        RightMouse,
        TriggerScript,
    };

    int Obj_Num = 0;
    int Dialog_Num = -1;    ///< Below 0: that dialogue without its choices. 0: the one in the object table.
    float minDistance = 5;  ///< The greatest distance from the camera; 0 for any.
    bool autoDeselect = true;
    bool warnTooFar = false;
    TextList warnMsgs;
    bool goBackToCamPos = false;
    engine::Ref<CameraPosition> waitCamPos, selectCamPos, singleCamPos;
    bool waitPickUp = true;
    int waitPickUpAct = 0;
    bool nameSelect = false;  ///< The selection line is the object's name.
    bool showLabelVerb = true;
    engine::SpriteRef leftVerb, rightVerb;  ///< Icons in place of the verbs' own.

    /// Which buttons the verb coin offers. A click sets all but `combine` from the modes.
    bool select = true, look = false, use = false, combine = false, pickUp = false, talk = false, okay = false,
         cancel = false;
    RightVerbs LeftMouse = RightVerbs::Select, RightMouse = RightVerbs::None;
    Verbs Select = Verbs::Active, Look = Verbs::None, Use = Verbs::None, Combine = Verbs::None, Pickup = Verbs::None,
          Talk = Verbs::None, Okay = Verbs::None, Cancel = Verbs::Active;

    std::string runObjCustom = "triggerScript";
    std::string argument;
    bool enableObjCustom = false;  ///< Switches each receiver on first.
    ObjectList sendMsgCustom;

    engine::AudioClipRef singleSnd;
    TextList singleMsgs;
    bool forceWait = false;
    int corFlash = Flash::None;

    bool unlockedCursor = true, inactiveWeapon = true;  ///< See `interactionAllowed`.

    engine::Ref<CameraPosition> lastCamPos;
    bool alcance = false;  ///< Within reach.
    int gameModePreviousWait = Mode::Idle;
    static inline int gameModePreviousTrigger = Mode::Play;
    static inline bool passClick = true;  ///< The last press may become a click.
    static inline engine::Ref<Obj_Game> lastObjGame;

    bool allowedInteraction() const;
    float reach() const;  ///< `minDistance`, or infinity for none.
    /// A first-person key, standing for the left or the right button.
    void keyPress(bool left);

    void Look_Verb() { runVerb(RightVerbs::Look); }
    void Use_Verb() { runVerb(RightVerbs::Use); }
    void Pickup_Verb() { runVerb(RightVerbs::Pickup); }
    void Talk_Verb() { runVerb(RightVerbs::Talk); }
    void Okay_Verb() { runVerb(RightVerbs::Okay); }
    void Cancel_Verb();
    void redirectSelect(bool left);
    /// Null for a button verb that has no mode.
    Verbs* modeOf(RightVerbs verb);

    void showSingleMsg();
    void sendMsgObjCustom();
    void callDialog();
    void goSelectCamPos();
    void goBackCamPos();
    void actTrigger(int act) override;
    void updateLabelVerb();

    ObjGame saveValues(ObjGame objSave) const;
    void loadValues(const ObjGame& objSave);

    static void describe(engine::Type<Obj_Game>& type);

private:
    void onPointerEnter(engine::PointerEvent&) override;
    void onPointerExit(engine::PointerEvent&) override { onDisable(); }
    void onPointerPress(engine::PointerEvent& event) override;
    void onPointerClick(engine::PointerEvent& event) override;
    void onDrop(engine::PointerEvent&) override;
    void onDisable() override;

    int& rememberedMode() override { return gameModePreviousTrigger; }
    void becomeWalkersTarget() override;
    void onArrival(bool goBack) override;

    bool takesClick(engine::PointerButton button) const;
    bool withinClickRange() const;
    void warnOutOfRange() const;
    void becomeTarget();
    bool superseded() const;
    void offerVerbs();

    engine::Routine waitPathLook(bool force);
    /// Ends early, with `waitingPathLook` still set, when another object has become the target.
    engine::Routine approach(bool force);
    engine::Routine selectLeft();
    engine::Routine selectRight();
    engine::Routine mouseClick(bool left);
    engine::Routine combineOnDrop(int item);
    void showSelectionLine() const;

    void runVerb(RightVerbs verb);
    void runInMode(Verbs mode, RightVerbs verb);
    void runBuiltIn(RightVerbs verb);
    void takeIntoInventory();
    engine::Routine waitForPickUp();
    engine::Routine waitSingleMsgs();

    engine::Routine pointerEnter();
    engine::SpriteRef iconOf(RightVerbs verb, const engine::SpriteRef& own);
    void hideIcons();
};

/// What a save keeps of a clickable object. The order of the fields is that of the file.
struct ObjGame {
    using Verbs = Obj_Game::Verbs;
    using RightVerbs = Obj_Game::RightVerbs;

    int Obj_Num = 0;
    int Dialog_Num = -1;
    float minDistance = 100;
    bool autoDeselect = true;
    bool warnTooFar = false;
    TextList warnMsgs;
    bool waitPath = false;
    bool nameSelect = false;
    bool showLabelVerb = true;
    bool alcance = false;
    bool select = true, look = false, use = false, combine = false, pickUp = false, talk = false, okay = false,
         cancel = false;
    RightVerbs LeftMouse = RightVerbs::Select, RightMouse = RightVerbs::None;
    Verbs Select = Verbs::Active, Look = Verbs::None, Use = Verbs::None, Combine = Verbs::None, Pickup = Verbs::None,
          Talk = Verbs::None, Okay = Verbs::None, Cancel = Verbs::Active;
    std::string runObjCustom = "triggerScript";
    TextList singleMsgs;
    bool forceWait = false;
    bool typeEffect = false;
    int corFlash = Flash::None;
    int gameModePreviousWait = Mode::Idle;

    static void describe(engine::Type<ObjGame>& type);
};
