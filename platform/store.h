#pragma once

#include <string>

namespace platform {

// The persistent key-value store of integers. A key never written reads 0. Writes made
// during one handler or frame step are committed together when that step returns.
class Store {
public:
    virtual ~Store() = default;
    virtual int getInt(const std::string& key) = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    // Engine use: makes the step's writes last. A store in memory has nothing to do.
    virtual void commit() {}
    // Puts the writes made so far where they outlive the app, now rather than when the step
    // returns. False when they could not be kept (the store cannot be written, or only lives
    // in memory this run): the game tells the player instead of claiming a save.
    virtual bool saveNow() { return true; }
};

Store& store();

}  // namespace platform
