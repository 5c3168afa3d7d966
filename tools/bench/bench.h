#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "support/driver/driver.h"

namespace bench {

/// Prints one `name value` line.
void report(std::string_view name, double value);
/// The value that `share` (from 0 to 1) of the samples do not exceed.
double percentile(std::vector<double> samples, double share);
/// The milliseconds that each of `count` calls took.
std::vector<double> timeEach(int count, const std::function<void()>& action);

DriverOptions emptyWorld();
DriverOptions startingIn(const std::string& scene);

/// Switches drawing on and tells the median time of a whole frame.
double drawnFrameMilliseconds(Driver& driver);

/// Has to come first, while nothing has been loaded or compiled yet.
void measureStartUp();
void measureFloor();
void measureRanges();
void measureLoadingAndSaving();
/// The most that the process has held so far.
void measurePeakMemory();
void measureMovingObjects();
void measureBallistics();

}  // namespace bench
