/*
 * Plays a scripted conversation with the brother, choosing one of three scripts by how many talks
 * have begun. Talk_Verb_Custom picks the script, moves the counter on and starts perform, a
 * coroutine that holds the game in Busy mode and plays one passage after another, waiting until
 * each has been read. The scripts are constants, and perform works through a pointer to one of
 * them, which stays valid long after the call that started the talk.
 */
#include "adventure/interface/dialogue/talk_brother.h"

#include "adventure/objects/inventory/obj_control.h"
#include "engine/engine.h"
#include "shell/actions_block.h"
#include "shell/feedback/console_msg.h"
#include "shell/feedback/flash_color.h"
#include "shell/game/control_0.h"
#include "shell/game/gui_control.h"

using namespace engine;

namespace {

constexpr int player = Narrator::Plain;
constexpr int brother = Narrator::Character;
constexpr int redFlash = 1, greenFlash = 2, blueFlash = 4;
constexpr int omenSound = 5;
constexpr float lineTime = 5;
// The counter picks the script: 0 gives firstTalk, 1 to 3 give helpTalk, and 4 gives silentTalk.
// Raising this to 6 would allow five help talks instead of three.
constexpr int talksUntilSilent = 4;

// A passage is the unit of pacing: its flash and sound come at its start, its lines are queued
// together, and the next one waits until they have been read. To move an effect to a later line,
// split the passage there. Fields left out keep the defaults of Passage, and those given must
// follow its order: skippable, flash, omen, lines.
const TalkBrother::Script firstTalk = {
    {.lines = {{player, "Hello? Anybody inside?!"}}},
    {.flash = greenFlash,
     .lines = {{brother, "Brother! It's me!! I am locked inside..."},
               {player, "Brother! Are you okay?!"},
               {brother, "Get me out of here!"}}},
    {.skippable = true,
     .flash = redFlash,
     .lines = {{player, "Grrr... i can't open it. It's sealed shut!"},
               {player, "How did you get in there?!"},
               {brother, "The gravedigger! He locked me up in here"},
               {player, "The gravedigger? But why?!"},
               {brother, "I sneacked upon him... and i saw it! I saw everything!!"},
               {brother, "He is some kind of Dark Priest for the creatures..."},
               {player, "What are you talking about? What you mean: creatures?!"}}},
    {.skippable = true,
     .flash = blueFlash,
     .lines = {{brother, "The Creatures from the Underworld!"},
               {brother, "They came deep from the guts of the earth..."},
               {brother, "The gravedigger feeds them with corpses!"},
               {player, "Oh my... are you serious?! or is it any kind of bad joke?"},
               {brother, "It is true! I SAW it!"},
               {brother, "There is a lot of these creatures sleeping beneath us right now..."},
               {brother, "On the underground chambers, there is a ritual room full of sarcophagus like this one"},
               {brother, "And they are sleeping inside!"},
               {player, "Okay, okay... i belive you! But..."},
               {player, "Let's go straight to the point..."},
               {player, "This doesn't matter, let's just get out of here!"},
               {brother, "Sure, but to do that you first must help me get out of this thing!"},
               {player, "The lid is too heavy, i can't push it... what should i do now?!"},
               {brother, "They are sealed by forces from the UnderWorld..."},
               {brother, "I think you must do the same as i saw the priest doing to open it..."},
               {player, "And what is it?!"}}},
    {.flash = redFlash,
     .omen = true,
     .lines = {{brother, "You must perform The Ritual!!!"},
               {player, "What?!!"},
               {brother, "Apparently the only way to open it is using a consecrated Idol"},
               {brother, "Just put it close to the sarcophagus and it will open right away!"},
               {brother,
                "But before it works, you must execute the Ritual to consecrate it for the Underworld forces..."},
               {brother, "And it must be BEFORE MidNight!!!"},
               {brother, "Otherwise i dont know what could happen..."}}},
    {.skippable = true,
     .lines = {{player, "How did you find out about all of this?!"},
               {brother, "I can't explain everything now... i must save oxygen in here"},
               {brother, "Just believe me... and do it as soon as possible!"},
               {brother, "I dont want to be eaten by those horrible Creatures!"},
               {brother, "I dont want to die in here!!"},
               {player, "Okay, brother... i will do it! Hang on..."}}},
    {.skippable = true,
     .lines = {{player, "There is just one problem..."},
               {player, "How should i know how to perform this Ritual?!"},
               {brother, "First, find the secret passage to the Underground Chambers..."},
               {brother, "It is located under a fake tomb, close to the fence gate"},
               {brother, "On the Underground there is a room with an Altar..."},
               {brother, "There you will find a Book with instructions and the ingredients to do it..."},
               {player, "Okay, got it..."}}},
    {.skippable = true,
     .lines = {{brother, "There is just one more problem..."},
               {brother, "I locked this room and hid the key inside my shoes..."},
               {brother, "But when i was running away from the gravedigger"},
               {brother, "I stumbled upon something in the dark..."},
               {brother, "and i lost my shoes with the key inside!"}}},
    {.skippable = true,
     .lines = {{player, "Dont worry, brother..."},
               {player, "I will find it and execute the Ritual as soon as i can..."},
               {brother, "Hurry up! I almost got no oxygen left in here..."},
               {brother, "And soon it will be MidNight!"}}},
    {.skippable = true,
     .flash = blueFlash,
     .omen = true,
     .lines = {{brother, "...and the Creatures..."}, {player, "Hang on... i will come back for you!"}}},
};

// Heard on the second, third and fourth talk. It is a single passage, so skipObj stays shown from
// the first line to the last.
const TalkBrother::Script helpTalk = {
    {.skippable = true,
     .lines = {{player, "Brother..."},
               {brother, "Yes?"},
               {player, "Tell me again... how can i open this sarcophagus?"},
               {brother, "According to what i saw, you need to execute the Ritual..."},
               {brother, "First, find something to be used as an Idol"},
               {brother, "Them you put it inside de circle located in the Ritual room on the Underground..."},
               {brother, "After that, you must put the correct ingredients into the offerings vase..."},
               {brother, "And finally, you must recitate aloud the corresponding magical words..."},
               {player, "How should i know what can be used for?"},
               {brother, "Find the Altar room in the underground..."},
               {brother, "There is a Book where you will find details of what should be used"},
               {brother, "The key to that room is hidden inside my shoes"},
               {brother, "But i lost it somewhere on this cemetery... please, find it!"},
               {player, "Okay, Brother..."},
               {player, "Hang on, i will be back for you..."}}},
};

// Repeats on every later talk, since the counter stays at 4. The flash belongs to the second
// passage, so it comes only after both lines of the first have been read.
const TalkBrother::Script silentTalk = {
    {.skippable = true, .lines = {{player, "Brother..."}, {player, "Brother? Are you okay?!"}}},
    {.skippable = true,
     .flash = blueFlash,
     .lines = {{player, "Oh no... He is not responding..."}, {player, "Hope he is still alive..."}}},
};

}  // namespace

void TalkBrother::Talk_Verb_Custom() {
    // A negative counter turns the verb off: nothing plays and the counter does not move.
    if (interaction < 0) return;
    // The script is chosen before the counter moves: at 0 the choice is firstTalk, and only then
    // does the counter become 1. Counting first would pass firstTalk over.
    const Script* script = interaction == 0 ? &firstTalk : interaction < talksUntilSilent ? &helpTalk : &silentTalk;
    if (interaction < talksUntilSilent) ++interaction;
    start(perform(script));
}

// The pointer must be the address of one of the constants above. firstTalk is recognised by its
// address, and the passages are read across suspensions, so a temporary copy would not do.
Routine TalkBrother::perform(const Script* script) {
    // Busy keeps Cursor_Muda from reacting to objects and makes updateBusyCover cover an open
    // panel until the talk is over.
    Control_0::gameMode = Mode::Busy;
    Obj_Control::instance->deselectObj(true, false);
    // Goes out before the first line, so it does not depend on how far the player gets through the
    // talk.
    if (script == &firstTalk) Obj_Control::instance->object().send("knowAboutkeysInsideShoes", {}, Delivery::Required);

    for (const Passage& passage : *script) {
        // Set anew for each passage, because the two kinds are mixed: in firstTalk the object is
        // hidden for passages 1 and 2, shown for 3 and 4, and hidden again for 5.
        setShown(skipObj, passage.skippable);
        if (passage.flash != Flash::None) Gui_Control::instance->flash_Color->FlashLongo(passage.flash);
        if (passage.omen) Gui_Control::instance->Play_Sound(omenSound);
        for (const Line& line : passage.lines) Console_Msg::typeMsgSeq(line.text, line.narrator, lineTime);
        // Without this wait, the flashes and sounds of the whole script would go off together at
        // its start.
        co_await Console_Msg::untilRead();
    }
    // Each script ends on a skippable passage, so the object is still shown when the loop is left.
    setShown(skipObj, false);
    // The mode becomes Play outright, whatever it was before the talk.
    Control_0::gameMode = Mode::Play;
}

void TalkBrother::describe(Type<TalkBrother>& type) {
    type.members<&TalkBrother::skipObj, &TalkBrother::interaction, &TalkBrother::Talk_Verb_Custom>();
}
