#pragma once

#include <string>

namespace platform {

// How the values committed last stand on the device.
enum class SaveState {
    Saved,   // on the device's storage
    Saving,  // written, still being copied to storage that persists them later (a browser's)
    Failed,  // not saved: they wait for the next commit
};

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
    // After a save that was kept: Saving while storage that persists later (a browser's)
    // still copies it, then Saved or Failed in a later frame.
    virtual SaveState saveState() const { return SaveState::Saved; }
};

Store& store();

}  // namespace platform
