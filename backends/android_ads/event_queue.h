#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace android_ads {

// Notifications of the ad networks arrive on Android's UI thread; the game only runs on its
// own thread. They wait here until the frame loop takes them, in the order they came.
class EventQueue {
  public:
    using Event = std::function<void()>;
    using Runner = std::function<void(const Event&)>;

    // Any thread.
    void post(Event event);
    // The game thread: runs the events posted so far through `run` (each one as the engine
    // runs a call into game code). Events posted meanwhile wait for the next drain.
    void drain(const Runner& run);
    size_t pending() const;

  private:
    mutable std::mutex mutex_;
    std::vector<Event> events_;
};

}  // namespace android_ads
