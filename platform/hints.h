#pragma once

#include <algorithm>
#include <cstddef>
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

// Reached once all its flags are set; a milestone without flags (leaving the room) never is.
inline bool milestoneReached(const Milestone& milestone, const std::vector<bool>& flags) {
    if (milestone.flags.empty()) return false;
    return std::all_of(milestone.flags.begin(), milestone.flags.end(), [&](int f) {
        return f >= 0 && f < static_cast<int>(flags.size()) && flags[f];
    });
}

// The endings a list leads to, in the order their steps first appear; one unnamed ending ("")
// for a list whose steps name none.
inline std::vector<std::string> endingsOf(const std::vector<Milestone>& list) {
    std::vector<std::string> endings;
    for (const Milestone& m : list)
        if (!m.ending.empty() &&
            std::find(endings.begin(), endings.end(), m.ending) == endings.end())
            endings.push_back(m.ending);
    if (endings.empty()) endings.push_back("");
    return endings;
}

// Whether the step lies on the chain to `ending`: its own, or one every chain shares.
inline bool onChain(const Milestone& milestone, const std::string& ending) {
    return milestone.ending.empty() || milestone.ending == ending;
}

// What shows a room's hints: the milestone it points at for a state of the game's flags.
class HintFollower {
  public:
    virtual ~HintFollower() = default;
    virtual size_t milestoneShown(const std::vector<Milestone>& list,
                                  const std::vector<bool>& flags) const = 0;
};

// The milestones of the content's hints/NAME.json, in chain order; nullptr after a logged
// error when there is no such list or it is malformed.
const std::vector<Milestone>* hintMilestones(const std::string& name);
// Why hintMilestones gives nullptr for `name` (the file and its fault); "" otherwise.
std::string hintListProblem(const std::string& name);

}  // namespace platform
