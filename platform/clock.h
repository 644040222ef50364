#pragma once

namespace platform {

// Duration of the current frame, seconds.
float deltaTime();
// Seconds since the app started (simulated in headless runs).
float timeSinceStart();

}  // namespace platform
