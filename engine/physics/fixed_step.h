#pragma once

namespace physics {

// Turns frames of any length into whole steps of one fixed length, so that the simulation
// depends only on the simulated time and not on the frame rate. Time left over is carried
// into the next frame. A very long frame (the app coming back from the background) is cut to
// `maxCatchUp` seconds instead of freezing the game with hundreds of steps.
class FixedStep {
  public:
    explicit FixedStep(double step, double maxCatchUp = 0.25);

    // Adds a frame of `dt` seconds; returns how many steps to run now.
    int advance(double dt);
    double step() const { return step_; }
    double carried() const { return carried_; }

  private:
    double step_;
    double maxCatchUp_;
    double carried_ = 0;
};

}  // namespace physics
