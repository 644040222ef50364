#pragma once

#include <string>
#include <vector>

#include "platform/kinds.h"

namespace platform {

// A puzzle that plays itself through as a quick player would, one step at a time: the room
// check makes each puzzle one move this way instead of trying every tap of it. A puzzle with
// no controls is not played at all: something in the room sets it going and the player only
// waits for it (a timed animation).
class Solvable {
  public:
    // A control the move taps, by what it is bound to; the move can be made only while each
    // needed one can be tapped.
    struct Control {
        Binding binding;
        bool needed = true;
    };
    // Tap control `tap` (an index into solvingControls(), -1: none), then let the game run
    // for `seconds` (0: not at all).
    struct Step {
        int tap = -1;
        float seconds = 0;
    };

    virtual ~Solvable() = default;

    // The move as a report names it: "enter 1 2 3 on TvBoxAnswer", "wait for TreeAmime1".
    virtual std::string solvingMove() const = 0;
    virtual std::vector<Control> solvingControls() const = 0;
    // Called before the first step of each try.
    virtual void startSolving() {}
    virtual Step driveOneStep() = 0;
    // The move is made: nothing is left to tap or wait for.
    virtual bool isSolved() const = 0;
    // What a try that ran out of time failed at: "the pump was not solved".
    virtual std::string unsolved() const = 0;
    // The room views the puzzle shows by itself when it is done.
    virtual std::vector<int> viewsShown() const = 0;
};

}  // namespace platform
