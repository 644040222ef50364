#pragma once

#include "app/options.h"

// `escape` in a window: the start scene (after `--script`, if given), then the player.
int runWindow(const Options& options);
// `escape --screenshot FILE [--script FILE]`: the state after the script, drawn into a PNG.
int runScreenshot(const Options& options);
