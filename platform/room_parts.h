#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace platform {

class Object;

// What a content check that plays the room from many points needs to know of the game, each
// said by the component that owns it. None of it is read while the game is played.

// The game's progress as one row of flags.
class ProgressFlags {
  public:
    virtual ~ProgressFlags() = default;
    virtual std::vector<bool>& progressFlags() = 0;
    virtual void startNewGame() = 0;  // every flag false
};

// The room strip: the room views side by side on one panel and the close-ups on another,
// a view shown by moving its panel.
class StripPanels {
  public:
    static constexpr int kClosed = -1;  // the close-up panel shows none

    virtual ~StripPanels() = default;
    virtual Object* roomPanel() const = 0;
    virtual Object* closeUpPanel() const = 0;  // nullptr when the room has none
    virtual int viewCount() const = 0;         // views 1..viewCount()
    virtual int closeUpCount() const = 0;      // close-ups 0..closeUpCount() - 1
    virtual std::string closeUpName(int closeUp) const = 0;
    // Where the room panel stands to show `view` (any number, also one no view stands at).
    virtual Vec2 viewPosition(int view) const = 0;
    // The nearest view (or close-up, kClosed) to a panel standing at `position`.
    virtual int viewAt(Vec2 position) const = 0;
    virtual int closeUpAt(Vec2 position) const = 0;
};

// A component whose controls are the player's moves in the room (not the menus, the music or
// the ads).
class RoomPart {
  public:
    virtual ~RoomPart() = default;
    // The room views a tap bound to `handler` of this component may show.
    virtual std::vector<int> viewsEnteredBy(const std::string& /*handler*/) const { return {}; }
    // Whether it takes itself away in play (the room left for an ending): a state of the room
    // tells whether it has.
    virtual bool removesItself() const { return false; }
    // What it shows of the player's choices that the flags do not say, as bits (the selected
    // slot's frame).
    virtual uint32_t choicesShown() const { return 0; }
};

// The windows a first visit opens over the room, which the player closes before playing.
class OpeningWindows {
  public:
    virtual ~OpeningWindows() = default;
    virtual bool closesAWindow(const std::string& handler) const = 0;
};

}  // namespace platform
