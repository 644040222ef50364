#pragma once

namespace ads_sim {

// One ad being fetched from the simulated network: it arrives at `due`, or fails then.
struct AdFetch {
    enum class State { Idle, Loading, Loaded, Failed };
    State state = State::Idle;
    double due = 0;
    bool willLoad = false;

    void begin(double now, float delay, bool loads) {
        state = State::Loading;
        due = now + delay;
        willLoad = loads;
    }
    void fail() { state = State::Failed; }
    // Returns true in the frame in which the fetch ends.
    bool finishIfDue(double now) {
        if (state != State::Loading || now + 1e-9 < due) return false;
        state = willLoad ? State::Loaded : State::Failed;
        return true;
    }
    bool loaded() const { return state == State::Loaded; }
    // A shown ad is used up.
    void useUp() { state = State::Idle; }
};

}  // namespace ads_sim
