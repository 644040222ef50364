/*
 * Holds the lock only to append, count or swap the list out, so an event run by drain can itself
 * post without deadlocking on the mutex.
 */
#include "backends/android_ads/event_queue.h"

namespace android_ads {

void EventQueue::post(Event event) {
    std::lock_guard<std::mutex> lock(mutex_);
    events_.push_back(std::move(event));
}

void EventQueue::drain(const Runner& run) {
    std::vector<Event> taken;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        taken.swap(events_);
    }
    for (auto& event : taken) run(event);
}

size_t EventQueue::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return events_.size();
}

}  // namespace android_ads
