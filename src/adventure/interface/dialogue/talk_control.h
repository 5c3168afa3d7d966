#pragma once

#include "adventure/interface/dialogue/talk_data_base.h"
#include "engine/ui/pointer/pointer_event.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

/// One option of the dialogue panel.
class Talk_Slot : public engine::Component, public engine::ClickHandler {
public:
    static inline std::string data;  ///< The control text of the menu in which the last option was chosen.

    int slot = 1;                        ///< Which option it shows, from 1.
    engine::Ref<engine::Button> button;  ///< The object's own when empty.
    engine::Ref<engine::Text> talk_Txt;  ///< The first text under it when empty.
    bool typeEffect = true;

    int slot_nivel = 0, slot_ativo = 0, slot_trigger = 0;    ///< Where its level, state and trigger stand in `data`.
    int Talk_Code_prev = 0, Galho_prev = 0, Nivel_prev = 0;  ///< The menu in which it was last chosen.

    void Slot_Update();
    void Slot_Hide();

    void onPointerClick(engine::PointerEvent& event) override;

    static void describe(engine::Type<Talk_Slot>& type);

private:
    void onWake() override;

    void choose(TalkDataBase::Node& node);
    void speak(const TalkDataBase::Node& node) const;
    void sendTrigger() const;
    engine::Routine awaitLines();
};

/// Runs conversations. It stands outside the dialogue panel, since it works while that is hidden.
class Talk_Control : public engine::Component {
public:
    static inline engine::Ref<Talk_Control> instance;
    static inline engine::Ref<engine::Object> dialogObj;  ///< Whom the player talks to; empty from the inventory.
    static inline int Dialog_Num = 0;
    static inline int Galho = 0;  ///< The current branch.
    static inline int Nivel = 0;  ///< The current level.
    static inline int gameModePreviousTalk = 0;
    static inline bool allowClick = false;  ///< False for a moment after a menu appears, so that no click slips in.

    bool AutoLoadDataBase = true;
    int slotsNum = 5;
    bool typeEffect = true;

    engine::List<engine::Ref<Talk_Slot>> talk_Slot;
    bool cursorPreviousTalk = false;

    /// `talk_dialogo` asks for the menu of options after the greeting.
    void Obj_Talk(int dialogNum, bool talk_dialogo, engine::Ref<engine::Object> Obj_Target);
    void startTalk();
    void exitTalk();
    /// Leaves the game mode and the cursor to the caller.
    void forceExitTalk();
    void Talk_Refresh();
    /// Only while options are on offer; for a change of language.
    void refreshOpenMenu();
    void Talk_Hide();
    void waitClick();
    static void Show_Mat(const TalkDataBase::Tree& tree);

    /// Null when the current dialogue has no menu at the current branch and level.
    static TalkDataBase::Node* currentNode();

    static void describe(engine::Type<Talk_Control>& type);

private:
    void onWake() override;
    void onStart() override;

    /// False when a talk had it already.
    bool takeGame();
    engine::Routine openMenu();
    engine::Routine awaitAnswer();
    engine::Routine closeMenu();
    engine::Routine guardClicks();
};
