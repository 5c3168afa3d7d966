/*
 * Puts lines of text on the console and holds the game while they are read. LineStyle::show
 * settles the speaker and the translation of each line before queueing it, whereas the free
 * functions pass their text on as it stands, in the plain narrator's voice. The two routines at
 * the end work through the shared game mode, one by setting it and the other by waiting for Play.
 */
#include "adventure/objects/actions/console_lines.h"

#include "adventure/objects/inventory/obj_control.h"
#include "adventure/objects/inventory/obj_data_base.h"
#include "engine/engine.h"
#include "shell/feedback/console_msg.h"
#include "shell/game/control_0.h"

using namespace engine;

namespace {

constexpr float plainLineTime = 7;
constexpr float pickUpLineTime = 3;
constexpr std::size_t narratorDigits = 2;

/// Takes the narrator's number off the front of the line. A line without one stays whole, and is the plain narrator's.
int takeNarrator(std::string& line) {
    // "12Hello" gives narrator 12 and leaves "Hello". "5" is a number but too short, so it stays
    // whole.
    std::optional<long long> number = parseInt(line.substr(0, narratorDigits));
    if (!number || line.size() < narratorDigits) return Narrator::Plain;
    line.erase(0, narratorDigits);
    return static_cast<int>(*number);
}

}  // namespace

void LineStyle::show(const TextList& lines) const {
    Console_Msg::showMsg();
    // A narrator below -1 in split mode clears the console and queues nothing.
    if (useSplitMode && narrator < narratorPerLine) return;

    // Each line is copied, since taking the number off and translating it must not change the
    // component's own text.
    for (std::string line : lines) {
        // The number comes off before translation, or it would become part of the text that is
        // split.
        int speaker = useSplitMode && narrator == narratorPerLine ? takeNarrator(line) : narrator;
        if (useSplitMode) {
            line = StringDataBase::getStringSplit(line);
        } else if (useStringDataBase) {
            line = StringDataBase::getString(line);
        }
        (typeEffect ? Console_Msg::typeMsgSeq : Console_Msg::showMsgSeq)(line, speaker, 0, Flash::None);
    }
}

void showLine(const std::string& text, float seconds, Typing typing) {
    Console_Msg::instance->Show(text, seconds, Narrator::Plain, false, typing == Typing::On);
}

void queueLine(const std::string& text, float seconds, Typing typing) {
    Console_Msg::instance->Show(text, seconds, Narrator::Plain, true, typing == Typing::On);
}

void queuePickUpLine(int number) {
    const std::string& line = ObjDataBase::row(number).pickMsg;
    if (number != 0 && !line.empty()) queueLine(line, pickUpLineTime);
}

void showPlainLines(const TextList& lines, bool typed) {
    Console_Msg::showMsg();
    for (const std::string& line : lines) queueLine(line, plainLineTime, typed ? Typing::On : Typing::Off);
}

Routine holdGameForLines() {
    Control_0::gameMode = Mode::Busy;
    Obj_Control::noResidual = true;
    co_await Console_Msg::untilRead();
    Obj_Control::noResidual = false;
    // Play is set whatever the mode was before the hold.
    Control_0::gameMode = Mode::Play;
}

Routine switchOffInPlay(Ref<Object> object) {
    while (Control_0::gameMode != Mode::Play) co_await nextFrame();
    co_await nextFrame();
    object->setActive(false);
}
