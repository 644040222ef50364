#pragma once

namespace platform {

// Duration of the current frame, seconds.
float deltaTime();
// Seconds since the app started (simulated in headless runs).
float timeSinceStart();
// Something that will change by itself at `time` (seconds since the app started) asks for a
// frame then: a window whose screen is still sleeps until the earliest such time.
void wakeAt(float time);

}  // namespace platform
