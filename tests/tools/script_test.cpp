/*
 * Checks script commands from outside, by playing short scripts on a small family of probe
 * objects. One test looks at the messages of failing scripts, the other at paths that lead through
 * references, lists and vectors.
 */
#include "engine/scene/probe.h"

using Scripts = ProbeTest;

TEST_F(Scripts, AFailureNamesItsLineAndWhatWasFound) {
    loadFamily();
    when("C.ping", [](Probe& probe) { probe.target->destroy(); });
    const std::pair<const char*, const char*> cases[] = {
        {"expect A:Probe.number > 0", ":2: expect A:Probe.number > 0: found 0"},
        {"until A:active == false 0.1", "found true"},
        {"repeat 2\nframes 1\ndance\nend", ":4: dance: there is no such command"},
        {"expect Nobody:active == true", "there is no object 'Nobody'"},
        {"print A:Probe.other.number", "'other' is empty"},
        {"expect Probe.number == 0", "is not static"},
        {"send C ping", "the log says: /C:Probe (ping)"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_THAT([&] { play(fmt::format("# a comment\n{}", line)); },
                    testing::ThrowsMessage<engine::Error>(testing::HasSubstr(message)));
    }
}

TEST_F(Scripts, PathsReachThroughReferencesListsAndVectors) {
    loadFamily();
    // Setting other has to come first, because the lines after it write to B through A. The
    // expectations then read B by its own path.
    play(R"(
set A:Probe.other B
set A:Probe.other.numbers [4,5]
set A:Probe.other.object.position.y 2
set A:Probe.text "two words"
call C:Probe.count
repeat 3
  frames 1
end
expect /A/B:Probe.numbers has 5
expect B:position == [0,2,0]
expect A:Probe.text has "o w"
expect C:Probe.number == 4
expect C:Probe.other == none)");
}
