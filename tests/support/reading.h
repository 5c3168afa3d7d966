#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/maths.h"

/// How much of a sign or a pick-up has to be on the screen for it to count. A player who has turned to something has
/// it whole in view; one who has just arrived meets whatever the screen shows, and the edge may cut it.
enum class Sighting { Whole, AnyPart };

/// What a player has to read on the screen now, as boxes of pixels: the signs and boards in sight that are near enough
/// and big enough to be read, and the texts and pictures of the interface, touch controls aside. A cut sign counts
/// with the part that the screen shows.
using ReadBoxes = std::vector<std::pair<std::string, engine::Rect>>;
ReadBoxes whatIsReadNow(Sighting part = Sighting::Whole);

/// Fails the test for each touch control that lies over something in `whatIsReadNow`. `view` names the moment.
void expectNoFingerOnWhatIsRead(const std::string& view, std::size_t leastRead = 3, Sighting part = Sighting::Whole);
