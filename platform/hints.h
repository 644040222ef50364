#pragma once

#include <string>
#include <vector>

namespace platform {

// One step of a room's chain that the hint window can point at: reached once every flag of
// `flags` is set. A milestone with no flags is the step that leaves the room, never reached
// in it.
struct Milestone {
    std::string name;
    std::vector<int> flags;
    // The ending whose chain alone holds this step; empty for a step of every chain.
    std::string ending;
    std::string english;
    std::string japanese;
    std::string korean;
    // The plainer line shown when the player opens the window again without progress; a
    // list without them shows the first line again.
    std::string againEnglish;
    std::string againJapanese;
    std::string againKorean;
};

// The milestones of the content's hints/NAME.json, in chain order; nullptr after a logged
// error when there is no such list or it is malformed.
const std::vector<Milestone>* hintMilestones(const std::string& name);
// Why hintMilestones gives nullptr for `name` (the file and its fault); "" otherwise.
std::string hintListProblem(const std::string& name);

}  // namespace platform
