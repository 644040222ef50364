#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/hints.h"
#include "platform/object.h"

// Reached once all its flags are set; a milestone without flags (leaving the room) never is.
bool milestoneReached(const platform::Milestone& milestone, const std::vector<bool>& flags);
// The milestone the hint window points at: the first one not reached yet, or the last one
// when every one is.
size_t currentMilestone(const std::vector<platform::Milestone>& list,
                        const std::vector<bool>& flags);

// The text of the hint window: the hint for the player's next step, in the device's
// language, following the flags from frame to frame.
class HintBoard : public platform::Component {
  public:
    std::string hintList;          // the content's hints/NAME.json
    platform::ObjectRef HintText;  // the label that shows the hint

    void update() override;

  private:
    long shown_ = -1;
};

void registerHintBoardKind();
