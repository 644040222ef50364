#include "engine/physics/fixed_step.h"

#include <algorithm>

namespace physics {

namespace {
// Frame durations arrive as 32-bit floats: two frames of 1/120 s must make one step of
// 1/60 s although their sum falls a hair short of it.
constexpr double kTolerance = 1e-6;
}  // namespace

FixedStep::FixedStep(double step, double maxCatchUp)
    : step_(step), maxCatchUp_(std::max(step, maxCatchUp)) {}

int FixedStep::advance(double dt) {
    if (!(dt > 0)) return 0;
    carried_ = std::min(carried_ + dt, maxCatchUp_ + step_ * kTolerance);
    int steps = 0;
    while (carried_ >= step_ * (1 - kTolerance)) {
        carried_ -= step_;
        steps++;
    }
    carried_ = std::max(carried_, 0.0);
    return steps;
}

}  // namespace physics
