#pragma once

#include <functional>
#include <string>

#include "platform/store.h"

namespace engine {

// Storage where a committed file becomes durable only when it is copied on: a browser keeps
// the save folder in memory and copies it to its own storage on request, in the background.
// One copy runs at a time; a commit made during a copy gets a copy of its own after it.
class StoreSync {
  public:
    using Done = std::function<void(bool ok)>;
    // Starts one copy and calls `done` when it has finished (now or in a later frame).
    using Copy = std::function<void(Done done)>;
    using Logger = std::function<void(const std::string&)>;

    StoreSync(Copy copy, Logger log);
    StoreSync(const StoreSync&) = delete;
    StoreSync& operator=(const StoreSync&) = delete;

    // The file has changed: copy it now, or after the copy under way.
    void committed();
    // Saving until every commit so far has been copied; Failed if the last copy failed.
    platform::SaveState state() const;

  private:
    void begin();
    void finished(bool ok);

    Copy copy_;
    Logger log_;
    bool copying_ = false;
    bool again_ = false;  // committed during the copy under way
    bool failed_ = false;
};

}  // namespace engine
