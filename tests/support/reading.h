#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/maths.h"

/// What a player has to read on the screen now, as boxes of pixels: the signs and boards in sight that are near enough
/// and big enough to be read and wholly on the screen, and the texts and pictures of the interface, touch controls
/// aside.
using ReadBoxes = std::vector<std::pair<std::string, engine::Rect>>;
ReadBoxes whatIsReadNow();

/// Fails the test for each touch control that lies over something in `whatIsReadNow`. `view` names the moment.
void expectNoFingerOnWhatIsRead(const std::string& view, std::size_t leastRead = 3);
