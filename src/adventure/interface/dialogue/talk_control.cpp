/*
 * Runs conversations with a menu of options. Obj_Talk queues the opening lines, then either waits
 * until the answer has been read or opens the panel at branch 0, level 0, where each Talk_Slot
 * shows its option of the current menu. A click queues that option's lines, moves the branch and
 * level on, and redraws the menu or closes it. The place in the tree and the last control text are
 * statics shared by the slots, and the game mode stored by the first talk is the one given back at
 * the end.
 */
#include "adventure/interface/dialogue/talk_control.h"

#include "adventure/interface/hub.h"
#include "adventure/objects/inventory/obj_control.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "shell/actions_block.h"
#include "shell/feedback/console_msg.h"
#include "shell/game/control_0.h"

using namespace engine;

namespace {

constexpr float guardTime = 0.5f;

/// The groups of digits in a control text.
enum Group { NextBranch, NextLevel, State, Trigger };

constexpr char hiddenOption = '0';
constexpr char onceOnlyOption = '2';
constexpr char exitOption = '9';

// A group is a letter and one digit for each option, so with 5 slots it is 6 characters wide: the
// state of option 3 stands at 3 + 2 * 6 = 15. If slotsNum did not match the control texts, the
// groups after the first would be read from the wrong places.
int placeOf(int option, Group group) {
    return option + group * (Talk_Control::instance->slotsNum + 1);
}

int digitAt(const std::string& text, int place) {
    return text.at(place) - '0';
}

void queueLine(const std::string& line, int narrator, bool typed) {
    hub().console_msg->Show(line, 0.0f, narrator, true, typed);
}

void showPortrait(Image& portrait, int picture) {
    portrait.object().parent()->setActive(picture != 0);
    if (picture != 0) portrait.sprite = hub().portraitsSprite[picture];
}

TalkDataBase::Talk_Class_Num* currentDialogue() {
    auto found = TalkDataBase::Talk_DataBase.find(Talk_Control::Dialog_Num);
    return found == TalkDataBase::Talk_DataBase.end() ? nullptr : &found->second;
}

/// Only an object in the scene hears a conversation's triggers.
bool hasListener() {
    return !Obj_Control::Obj_Inventory && Talk_Control::dialogObj;
}

}  // namespace

void Talk_Slot::onWake() {
    if (!button) button = object().require<Button>();
    if (!talk_Txt) talk_Txt = object().componentBelow<Text>();
}

void Talk_Slot::Slot_Hide() {
    talk_Txt->text.clear();
    button->interactable = false;
}

void Talk_Slot::Slot_Update() {
    const TalkDataBase::Node* node = Talk_Control::currentNode();
    // Any state above 0 offers the option, so 9 looks the same as 1 here; the difference counts
    // only in choose.
    const bool offered = node && digitAt(node->front(), placeOf(slot, State)) > 0;
    talk_Txt->text = offered ? " > " + split(node->at(slot), '/').front() : "";
    button->interactable = offered;
    button->object().setActive(offered);
}

void Talk_Slot::onPointerClick(PointerEvent& event) {
    // A click that comes too early is dropped and starts the guard time afresh, so hasty clicking
    // keeps the menu locked.
    if (!Talk_Control::allowClick) return Talk_Control::instance->waitClick();
    TalkDataBase::Node* node = Talk_Control::currentNode();
    if (node && event.button == PointerButton::Left && button->interactable) choose(*node);
}

// The order matters: the lines are queued and the control text is copied while this menu is still
// at hand, because sendTrigger reads the copy after branch and level have moved on. A once-only
// option is marked hidden in the shared table, so it stays away when the menu returns. With
// G00000N01000A11122T00100, option 2 finds its level digit at 2 + 6 = 8, which leads to level 1.
void Talk_Slot::choose(TalkDataBase::Node& node) {
    speak(node);
    slot_nivel = placeOf(slot, NextLevel);
    slot_ativo = placeOf(slot, State);
    slot_trigger = placeOf(slot, Trigger);
    Talk_Code_prev = Talk_Control::Dialog_Num;
    Galho_prev = Talk_Control::Galho;
    Nivel_prev = Talk_Control::Nivel;

    const char state = node.front().at(slot_ativo);
    if (state == onceOnlyOption) node.front().at(slot_ativo) = hiddenOption;
    data = node.front();
    Talk_Control::Galho = digitAt(data, placeOf(slot, NextBranch));
    Talk_Control::Nivel = digitAt(data, slot_nivel);

    // Leaves no option clickable, so a second one can't be chosen while the lines are being read.
    Talk_Control::instance->Talk_Hide();
    if (state == exitOption) {
        sendTrigger();
        Talk_Control::instance->exitTalk();
    } else {
        start(awaitLines());
    }
}

// Split at "/", the control text has the digit groups at 0 and the narrators of option n at n.
// Narrators "12" with "Ping./Ping.../Pong" queue "Ping..." for narrator 1 and "Pong" for narrator
// 2. The digits set how many lines are spoken, so each needs a field after the label.
void Talk_Slot::speak(const TalkDataBase::Node& node) const {
    const List<std::string> lines = split(node.at(slot), '/');
    const std::string narrators = split(node.front(), '/').at(slot);
    // The option's first field is its label.
    for (int i = 0; i < std::ssize(narrators); ++i) queueLine(lines[i + 1], digitAt(narrators, i), typeEffect);
}

void Talk_Slot::sendTrigger() const {
    const int trigger = digitAt(data, slot_trigger);
    if (!hasListener() || trigger <= 0) return;
    Talk_Control::dialogObj->send("Trigger_Verb", "talkTrigger" + std::to_string(trigger));
}

Routine Talk_Slot::awaitLines() {
    co_await Console_Msg::untilRead();
    sendTrigger();
    // Whoever hears the trigger may queue lines of its own, and these are read before the menu
    // returns.
    co_await Console_Msg::untilRead();
    Talk_Control::instance->waitClick();
    Talk_Control::instance->Talk_Refresh();
}

void Talk_Slot::describe(Type<Talk_Slot>& type) {
    using T = Talk_Slot;
    type.members<&T::data, &T::slot, &T::button, &T::talk_Txt, &T::typeEffect, &T::slot_nivel, &T::slot_ativo,
                 &T::slot_trigger, &T::Talk_Code_prev, &T::Galho_prev, &T::Nivel_prev, &T::Slot_Update,
                 &T::Slot_Hide>();
}

void Talk_Control::onWake() {
    if (!claimSingleton(instance, *this)) return;
    Dialog_Num = Galho = Nivel = 0;
    if (AutoLoadDataBase) TalkDataBase::Init_Talk_DataBase();
}

void Talk_Control::onStart() {
    // The panel is shown for the search, which takes active objects. The slots are collected
    // before the refresh, as that switches off the buttons without an option.
    hub().Talk_Panel->setActive(true);
    const std::vector<Talk_Slot*> options = findAll<Talk_Slot>(Search::Active);
    talk_Slot.assign(options.begin(), options.end());
    Talk_Refresh();
    hub().Talk_Panel->setActive(false);
}

TalkDataBase::Node* Talk_Control::currentNode() {
    TalkDataBase::Talk_Class_Num* dialogue = currentDialogue();
    if (!dialogue || !dialogue->Talk_Tree.hasIndex(Galho) || !dialogue->Talk_Tree[Galho].hasIndex(Nivel))
        return nullptr;
    return &dialogue->Talk_Tree[Galho][Nivel];
}

void Talk_Control::Obj_Talk(int dialogNum, bool talk_dialogo, Ref<Object> Obj_Target) {
    dialogObj = Obj_Target;
    Dialog_Num = dialogNum;
    Console_Msg::showMsg();
    const TalkDataBase::Talk_Class_Num* dialogue = currentDialogue();
    if (!dialogue) return logWarning("there is no dialogue {}", dialogNum);

    if (!dialogue->Intro_Text.empty()) queueLine(dialogue->Intro_Text, dialogue->Ping_Narr, typeEffect);
    if (!dialogue->Pong_Text.empty()) queueLine(dialogue->Pong_Text, dialogue->Pong_Narr, typeEffect);
    // With a menu, the game is given back when the menu closes; with an answer alone, once it has
    // been read. An opening line alone leaves the game mode as it is.
    if (talk_dialogo && dialogue->allowDialog) {
        Galho = Nivel = 0;
        startTalk();
    } else if (!dialogue->Pong_Text.empty()) {
        start(awaitAnswer());
    }
}

bool Talk_Control::takeGame() {
    if (Control_0::gameMode == Mode::Inspect) Obj_Control::instance->Inspect_Off();
    // A talk that begins within another leaves it to that one to give the game back.
    const bool first = Control_0::gameMode != Mode::Dialogue;
    if (first) gameModePreviousTalk = std::exchange(Control_0::gameMode, Mode::Dialogue);
    Obj_Control::instance->deselectObj(false, true);
    return first;
}

Routine Talk_Control::awaitAnswer() {
    if (!takeGame()) co_return;
    co_await Console_Msg::untilRead();
    Control_0::gameMode = gameModePreviousTalk;
}

void Talk_Control::startTalk() {
    if (!Control_0::GameMode()) return;
    // The menu takes over from a talk that is being answered or closed.
    stopAllRoutines();
    start(openMenu());
}

Routine Talk_Control::openMenu() {
    allowClick = false;
    // takeGame stands first so that it runs in every case. When a menu opens within a talk that
    // has already freed the cursor, the stored value is kept, so a cursor locked before the first
    // talk is locked again after the last.
    if (takeGame() || Control_0::cursorLocked) cursorPreviousTalk = Control_0::cursorLocked;
    Control_0::instance->unlockCursorTemp(cursorPreviousTalk);
    Talk_Refresh();

    co_await Console_Msg::untilRead();
    waitClick();
    hub().Talk_Panel->setActive(true);
}

void Talk_Control::exitTalk() {
    start(closeMenu());
}

Routine Talk_Control::closeMenu() {
    hub().Talk_Panel->setActive(false);
    co_await Console_Msg::untilRead();
    Control_0::instance->relockCursorTemp(cursorPreviousTalk);
    Control_0::gameMode = gameModePreviousTalk;
}

void Talk_Control::forceExitTalk() {
    stopAllRoutines();
    // awaitLines runs on the slot, not on this component; left running, it would refresh the
    // options after the talk was ended.
    for (const Ref<Talk_Slot>& option : talk_Slot) option->stopAllRoutines();
    hub().Talk_Panel->setActive(false);
}

void Talk_Control::Talk_Refresh() {
    for (const Ref<Talk_Slot>& option : talk_Slot) option->Slot_Update();
    if (const TalkDataBase::Talk_Class_Num* dialogue = currentDialogue()) {
        showPortrait(*hub().leftPortrait, dialogue->leftPortrait);
        showPortrait(*hub().rightPortrait, dialogue->rightPortrait);
    }
}

void Talk_Control::refreshOpenMenu() {
    auto offered = [](const Ref<Talk_Slot>& option) { return option->button->interactable; };
    // While lines are being read no option is clickable, and a refresh would offer the next menu
    // too early.
    if (isShown(hub().Talk_Panel) && std::any_of(talk_Slot.begin(), talk_Slot.end(), offered)) Talk_Refresh();
}

void Talk_Control::Talk_Hide() {
    for (const Ref<Talk_Slot>& option : talk_Slot) option->Slot_Hide();
}

void Talk_Control::waitClick() {
    // An older guard left running would allow clicks too soon: after a restart at 0.3 s it would
    // do so at 0.5 s instead of 0.8 s.
    stop("guardClicks");
    start("guardClicks", guardClicks());
}

Routine Talk_Control::guardClicks() {
    allowClick = false;
    co_await seconds(guardTime);
    allowClick = true;
}

// In the output, k = 0 is the control text and 1 to 5 are the options.
void Talk_Control::Show_Mat(const TalkDataBase::Tree& tree) {
    for (int branch = 0; branch < tree.count(); ++branch) {
        for (int level = 0; level < tree[branch].count(); ++level) {
            int index = 0;
            for (const std::string& text : tree[branch][level]) {
                logInfo("i = {} j = {} k = {} Valor = {}", branch, level, index++, text);
            }
        }
    }
}

void Talk_Control::describe(Type<Talk_Control>& type) {
    using T = Talk_Control;
    type.members<&T::instance, &T::dialogObj, &T::Dialog_Num, &T::Galho, &T::Nivel, &T::gameModePreviousTalk,
                 &T::allowClick, &T::AutoLoadDataBase, &T::slotsNum, &T::typeEffect, &T::talk_Slot,
                 &T::cursorPreviousTalk, &T::Obj_Talk, &T::startTalk, &T::exitTalk, &T::forceExitTalk, &T::Talk_Refresh,
                 &T::Talk_Hide, &T::waitClick, &T::Show_Mat>();
}
