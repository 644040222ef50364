#pragma once

#include "app/options.h"

// `escape --headless --script FILE`: the script played on the simulated clock, no window.
int runHeadless(const Options& options);
