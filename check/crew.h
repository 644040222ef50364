#pragma once

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "check/player.h"
#include "check/search.h"

namespace check::play {

// How many threads the search may use: the cores this process may run on.
inline int usableCores() {
#ifdef __linux__
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

// Threads with an engine each, playing the states of one batch at a time: each thread takes
// the next state not taken yet, so a slow state holds no other up.
class Crew {
  public:
    using Work = std::function<void(Player&)>;
    // Each thread opens the room on an engine of its own and keeps it if `fits` agrees that
    // it plays the room as the first engine does.
    Crew(int threads, const SearchSettings& settings, const std::function<bool(Player&)>& fits) {
        for (int i = 0; i < threads; i++)
            members_.push_back(std::thread([this, &settings, fits] { serve(settings, fits); }));
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return opened_ == static_cast<int>(members_.size()); });
    }
    ~Crew() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        for (auto& t : members_) t.join();
    }
    int ready() const { return ready_; }

    // Runs `work` on every thread and on the caller's player, until each returns.
    void runAll(const Work& work, Player& own) {
        {
            std::lock_guard lock(mutex_);
            work_ = &work;
            busy_ = static_cast<int>(members_.size());
            round_++;
        }
        changed_.notify_all();
        work(own);
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return busy_ == 0; });
        work_ = nullptr;
    }

  private:
    void serve(const SearchSettings& settings, const std::function<bool(Player&)>& fits) {
        std::shared_ptr<Engine> engine;
        std::unique_ptr<Player> player;
        bool usable = false;
        try {
            engine = settings.makeEngine();
            player = std::make_unique<Player>(*engine, settings);
            std::string error;
            usable = player->open(error) && fits(*player);
        } catch (const std::exception&) {
            usable = false;
        }
        long seen = 0;
        {
            std::lock_guard lock(mutex_);
            opened_++;
            if (usable) ready_++;
        }
        changed_.notify_all();
        for (;;) {
            const Work* work;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return stopping_ || round_ != seen; });
                if (stopping_) break;
                seen = round_;
                work = work_;
            }
            if (usable) (*work)(*player);
            {
                std::lock_guard lock(mutex_);
                busy_--;
            }
            changed_.notify_all();
        }
        if (engine && settings.engineLogged) settings.engineLogged(engine->errors());
        // The engine ends on the thread it was made on, where it is current.
        player.reset();
        engine.reset();
    }

    std::vector<std::thread> members_;
    std::mutex mutex_;
    std::condition_variable changed_;
    int opened_ = 0, ready_ = 0, busy_ = 0;
    long round_ = 0;
    bool stopping_ = false;
    const Work* work_ = nullptr;
};

}  // namespace check::play
