#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/hints.h"
#include "platform/object.h"

using platform::endingsOf;
using platform::milestoneReached;
using platform::onChain;

// The step of the chain to `ending` the window would show: its first one not reached yet, or
// its last (the way out) when every one is.
size_t currentMilestoneTo(const std::vector<platform::Milestone>& list,
                          const std::vector<bool>& flags, const std::string& ending);
// The chain the window follows: the first ending not yet left for whose chain holds every
// step reached so far (so the first ending while it is open, the second once a step only it
// needs is done), else the last.
std::string endingFollowed(const std::vector<platform::Milestone>& list,
                           const std::vector<bool>& flags);
// The milestone the hint window points at, on the chain it follows.
size_t currentMilestone(const std::vector<platform::Milestone>& list,
                        const std::vector<bool>& flags);
// The line the window shows for `milestone`: the plainer one when asked for and the list has
// it, in the device's language.
const std::string& hintLine(const platform::Milestone& milestone, bool plainer);

// The text of the hint window: the hint for the player's next step, in the device's
// language, following the flags from frame to frame. Opened again with no step done since
// the last opening, it shows the milestone's plainer line.
class HintBoard : public platform::Component, public platform::HintFollower {
  public:
    std::string hintList;          // the content's hints/NAME.json
    platform::ObjectRef HintText;  // the label that shows the hint

    void update() override;
    // What the window shows for the flags as they are now (empty without a usable list).
    std::string textNow() const;
    size_t milestoneShown(const std::vector<platform::Milestone>& list,
                          const std::vector<bool>& flags) const override {
        return currentMilestone(list, flags);
    }

  private:
    void countOpening(long milestone);

    std::string shown_;
    bool wasOnScreen_ = false;
    long openedAt_ = -1;  // the milestone shown at the last opening
    int openings_ = 0;    // openings in a row at that milestone
};

void registerHintBoardKind();
