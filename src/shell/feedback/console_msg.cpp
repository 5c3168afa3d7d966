/*
 * Shows lines of text to the player, each run by its own Console_Msg_chamada routine: introduce,
 * typeOut when typed, hold, then endLine. A queued line takes a ticket and waits until that ticket
 * heads console_msg_queue; a replacing line stops every routine and empties the queue first. The
 * queue, the ticket counter and skip are static, so they are shared by all consoles. onFrame sets
 * skip from the keys, and hold and endLine clear it.
 */
#include "shell/feedback/console_msg.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/feedback/flash_color.h"
#include "shell/game/control_0.h"
#include "shell/game/gui_control.h"

using namespace engine;

namespace {

constexpr float plainShowTime = 3;
// Not zero, so that hold still waits for a frame before an empty line ends.
constexpr float emptyLineTime = 0.001f;
// Used only when defaultShowTime is itself 0, since Show has already replaced a tempo of 0.
constexpr float fallbackShowTime = 5;

Color colorOf(int narrator) {
    // From 12 to 17 the colours of 2 to 7 come again, without their extras.
    switch (narrator >= 12 && narrator <= 17 ? narrator - 10 : narrator) {
        case Narrator::Red: return Color::bytes(255, 0, 0);
        case Narrator::Green: return Color::bytes(0, 255, 0);
        case Narrator::Blue: return Color::bytes(0, 0, 255);
        case Narrator::Character: return Color::bytes(255, 235, 4);
        case Narrator::Black: return Color::bytes(0, 0, 0);
        case Narrator::White: return Color::bytes(255, 255, 255);
        case Narrator::Lime: return Color::bytes(73, 219, 53);
        case Narrator::Cyan: return Color::bytes(0, 255, 255);
        default: return Color::bytes(176, 176, 176);
    }
}

bool isDark(Color color) {
    // Weighs the channels by how bright they look. Full blue gives 0.11 and counts as dark; full
    // red gives 0.3 and does not.
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b < 0.2f;
}

void play(const AudioClipRef& clip, float volume) {
    Gui_Control::instance->Play_Sound(clip, volume);
}

std::string timeSinceStart() {
    return formatNumber(static_cast<float>(realTime()));
}

}  // namespace

void Console_Msg::onWake() {
    if (!instance) instance = this;
    // Taken before any line can put paperColor there, so that introduce can bring it back.
    if (backing) slateColor = backing->color;
}

void Console_Msg::onFrame() {
    // A key pressed in a pause must not skip the line behind it.
    if (!isShowing || Control_0::gamePaused) return;
    for (Key key : {Key::Mouse0, Key::Mouse1, Key::Space, Key::KeypadEnter, Key::Return}) skip |= input::pressed(key);
}

void Console_Msg::Show(const std::string& texto, float tempo, int narrador, bool enfileira, bool typeMode,
                       int corFlash) {
    if (tempo == 0) tempo = defaultShowTime;
    if (corFlash >= 0) Gui_Control::instance->flash_Color->FlashLongo(corFlash);

    if (enfileira) {
        const int ticket = ticket_fila++;
        console_msg_queue.push_back(ticket);
        // Ticket 0 opens a new queue, so a replacing line may still be running. It is stopped, or
        // both would write to the same text.
        if (ticket == 0) routine_console_msg.stop();
        start(Console_Msg_chamada(texto, tempo, narrador, true, ticket, typeMode));
    } else {
        // This ends the waiting lines too, so their tickets have to go with them: a ticket left at
        // the front would have no routine to remove it and would block later lines.
        stopAllRoutines();
        console_msg_queue.clear();
        ticket_fila = 0;
        routine_console_msg = start(Console_Msg_chamada(texto, tempo, narrador, false, 0, typeMode));
    }
}

void Console_Msg::Show(const std::string& texto, int narrador, bool enfileira, bool typeMode, int corFlash) {
    Show(texto, plainShowTime, narrador, enfileira, typeMode, corFlash);
}

void Console_Msg::Show() {
    // An empty replacing line: it stops and drops all others, hides the panel and ends after a
    // moment.
    Show("");
}

void Console_Msg::clearAll() {
    console_msg_queue.clear();
    showMsg();
}

Routine Console_Msg::Console_Msg_chamada(std::string texto, float tempo, int narrador, bool enfileira, int ticket,
                                         bool typeMode) {
    isShowing = true;
    while (enfileira && (console_msg_queue.empty() || console_msg_queue.front() != ticket)) co_await nextFrame();

    const bool typed = introduce(narrador, typeMode);
    console_Panel->setActive(!texto.empty());
    if (typed && !texto.empty()) co_await typeOut(texto);
    // Typing may have been skipped halfway, so the complete text is set in either case.
    console_msg->text = texto;

    const float duration = texto.empty() ? emptyLineTime : tempo == 0 ? fallbackShowTime : tempo;
    co_await hold(duration);
    endLine(enfileira);
}

bool Console_Msg::introduce(int narrator, bool typeMode) {
    // A replaced line is stopped before its own endLine, so its portrait may still be up.
    hidePortraits();
    console_msg->color = colorOf(narrator);
    if (backing) backing->color = isDark(console_msg->color) ? paperColor : slateColor;

    if (narrator == Narrator::Character || narrator == Narrator::Announcer || narrator == Narrator::Instructor) {
        // These narrators need leftPortrait and an entry in portraitsSprite at narratorPortrait.
        leftPortrait->sprite = portraitsSprite[narratorPortrait];
        leftPortrait->object().parent()->setActive(true);
    }
    if (narrator == Narrator::Announcer && showMsgSnd) play(showMsgSnd, typeVol);

    // The instructor's lines are never typed, but still get the message sound below.
    const bool typed = typeMode && narrator != Narrator::NeverTyped && narrator != Narrator::Instructor;
    if (typed || narrator == Narrator::Instructor) playMessageSound();
    return typed;
}

void Console_Msg::playMessageSound() {
    // All three clips must be set for any to play. A draw of 0.5 picks showMsgSnd1; each has about
    // a third of the chances.
    if (!TypeSound || !showMsgSnd || !showMsgSnd1 || !showMsgSnd2) return;
    float draw = randomFloat();
    play(draw <= 0.33f ? showMsgSnd : draw <= 0.66f ? showMsgSnd1 : showMsgSnd2, typeVol);
}

Routine Console_Msg::typeOut(std::string text) {
    const int length = letterCount(text);
    // Starts from no letters and ends on all of them, so 20 letters take 21 steps, about 1.2
    // seconds at the default interval.
    for (int shown = 0; shown <= length; ++shown) {
        console_msg->text = letters(text, 0, shown);
        if (TypeSound) randomFloat() < 0.7f ? play(TypeSound1, typeVol) : play(TypeSound2, 1);
        // The flag stays set for hold, which takes it in its first frame. With the usual
        // minSkipTime that press only completes the line, and a second one is needed to dismiss
        // it.
        if (skip) {
            if (TypeSound) play(TypeSound1, typeVol);
            co_return;
        }
        co_await seconds(typeInterval);
    }
}

Routine Console_Msg::hold(float duration) {
    for (float held = 0; held < duration;) {
        held += frameTime();
        // The exchange stands first so that it runs in every frame. A press before minSkipTime is
        // thus used up; with the operands swapped it would wait and end the line later.
        if (std::exchange(skip, false) && held > minSkipTime) co_return;
        co_await nextFrame();
    }
}

void Console_Msg::endLine(bool queued) {
    hidePortraits();
    console_Panel->setActive(false);
    console_msg->text.clear();
    // A queued line runs only while its ticket is in front, so the one removed is its own, and the
    // next line's wait ends.
    if (queued && !console_msg_queue.empty()) console_msg_queue.pop_front();
    // With lines still waiting, isShowing stays true between them. Once none is left, numbering
    // restarts at 0, by which Show knows a new queue.
    if (console_msg_queue.empty()) {
        isShowing = false;
        ticket_fila = 0;
    }
    skip = false;
}

void Console_Msg::hidePortraits() {
    for (const Ref<Image>& portrait : {leftPortrait, rightPortrait}) {
        if (portrait) portrait->object().parent()->setActive(false);
    }
}

void Console_Msg::Msg_Debug() {
    // The integer in second place selects the form that takes a narrator; a float there would be
    // read as the time.
    Show("This is a Human Skull " + timeSinceStart(), Narrator::Plain, true);
}

void Console_Msg::Msg_Debug2() {
    Show("Looks like a a Human Skull..." + timeSinceStart(), Narrator::Red);
}

void Console_Msg::Msg_Debug3() {
    Show("This message must have a typing effect...", Narrator::Character, true, true);
}

void Console_Msg::showMsg() {
    if (instance) instance->Show();
}

void Console_Msg::showMsg(const std::string& txt, int narrator, float time, bool sequence, int flashColor) {
    showMsg(txt, narrator, sequence, false, time, flashColor);
}

void Console_Msg::showMsg(const std::string& txt, int narrator, bool sequence, bool typeMode, float time,
                          int flashColor) {
    // A time of 0 passes through and becomes defaultShowTime in Show.
    if (instance) instance->Show(txt, time, narrator, sequence, typeMode, flashColor);
}

void Console_Msg::showMsgSeq(const std::string& txt, int narrator, float time, int flashColor) {
    showMsg(txt, narrator, true, false, time, flashColor);
}

void Console_Msg::typeMsgSeq(const std::string& txt, int narrator, float time, int flashColor) {
    showMsg(txt, narrator, true, true, time, flashColor);
}

void Console_Msg::typeMsg(const std::string& txt, int narrator, float time, int flashColor) {
    showMsg(txt, narrator, false, true, time, flashColor);
}

Routine Console_Msg::untilRead() {
    if (!isShowingMsg()) co_return;
    // The console can be cleared during a pause, and the caller must not go on to set the game mode under it.
    while (isShowingMsg() || Control_0::gamePaused) co_await nextFrame();
}

void Console_Msg::describe(Type<Console_Msg>& type) {
    using T = Console_Msg;
    type.members<&T::instance, &T::skip, &T::ticket_fila, &T::console_msg_queue, &T::console_Panel, &T::console_msg,
                 &T::leftPortrait, &T::rightPortrait, &T::portraitsSprite, &T::backing, &T::paperColor, &T::TypeSound,
                 &T::typeInterval, &T::typeVol, &T::TypeSound1, &T::TypeSound2, &T::showMsgSnd, &T::showMsgSnd1,
                 &T::showMsgSnd2, &T::defaultShowTime, &T::defaultSkipTime, &T::minSkipTime, &T::isShowing>();
    type.operation("Show",
                   [](T& self, const std::string& text, float time, int narrator, bool queued, bool typed, int flash) {
                       self.Show(text, time, narrator, queued, typed, flash);
                   },
                   {Flash::None});
    type.member<&T::setSkipTime>("setSkipTime", {-1});
    type.members<&T::resetSkipTime, &T::Skip, &T::SkipAll, &T::clearAll, &T::toggleTypeSound, &T::Msg_Debug,
                 &T::Msg_Debug2, &T::Msg_Debug3, &T::isShowingMsg>();

    // A call with a number of arguments that no form takes goes to the first, so that is the one whose third argument
    // is the time.
    using Timed = void (*)(const std::string&, int, float, bool, int);
    using Full = void (*)(const std::string&, int, bool, bool, float, int);
    type.member<static_cast<Timed>(&T::showMsg)>("showMsg", {0, 0, false, Flash::None});
    type.member<static_cast<void (*)()>(&T::showMsg)>("showMsg");
    type.member<static_cast<Full>(&T::showMsg)>("showMsg", {false, false, 0, Flash::None});
    type.member<&T::showMsgSeq>("showMsgSeq", {0, 0, Flash::None});
    type.member<&T::typeMsgSeq>("typeMsgSeq", {0, 0, Flash::None});
    type.member<&T::typeMsg>("typeMsg", {0, 0, Flash::None});
}

void ZIRO::onWake() {
    claimPersistentSingleton(instance, *this);
}

void ZIRO::Show(const std::string& msg) {
    Gui_Control::instance->console_msg->Show(msg);
}

bool ZIRO::waitMsg() {
    // Does not wait itself: it is true while a line shows or waits, for the caller to poll.
    return Gui_Control::instance->console_msg->isShowing;
}

void ZIRO::describe(Type<ZIRO>& type) {
    type.members<&ZIRO::instance, &ZIRO::Show, &ZIRO::waitMsg>();
}

void Skip::onPointerClick(PointerEvent&) {
    // Drops the queued lines as well, unlike Console_Msg::Skip, which only raises the flag for the
    // current one.
    Gui_Control::instance->console_msg->Show();
}
