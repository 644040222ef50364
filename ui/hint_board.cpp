/*
 * Turns the current flags into one line of hint text. Each update looks up the list by name, finds
 * the first milestone in list order that is not reached, and writes its text to the label. The
 * check given at registration does the same lookup, so an unusable name is reported with its
 * reason.
 */
#include "ui/hint_board.h"

#include <algorithm>

#include "platform/device.h"
#include "platform/kinds.h"
#include "platform/widgets.h"
#include "state/flag_manager.h"

bool milestoneReached(const platform::Milestone& milestone, const std::vector<bool>& flags) {
    // all_of is true for an empty range, so without this line a milestone with no flags would
    // count as reached and be passed over.
    if (milestone.flags.empty()) return false;
    return std::all_of(milestone.flags.begin(), milestone.flags.end(), [&](int f) {
        // The range tests must come before flags[f]; a number outside the vector counts as not
        // set.
        return f >= 0 && f < static_cast<int>(flags.size()) && flags[f];
    });
}

size_t currentMilestone(const std::vector<platform::Milestone>& list,
                        const std::vector<bool>& flags) {
    // List order decides: with entries 0 and 2 reached but not 1, the result is 1.
    for (size_t i = 0; i < list.size(); i++)
        if (!milestoneReached(list[i], flags)) return i;
    return list.empty() ? 0 : list.size() - 1;
}

namespace {
const std::string& inDeviceLanguage(const platform::Milestone& m) {
    switch (platform::deviceLanguage()) {
        case platform::Language::Japanese:
            return m.japanese;
        case platform::Language::Korean:
            return m.korean;
        case platform::Language::Other:
            break;
    }
    return m.english;
}
}  // namespace

// The label is written only when the milestone changes, so that the text is not made again
// every frame.
void HintBoard::update() {
    const std::vector<platform::Milestone>* list = platform::hintMilestones(hintList);
    FlagManager* store = FlagManager::Instance();
    if (!list || list->empty() || !store) return;
    size_t now = currentMilestone(*list, store->flags);
    if (static_cast<long>(now) == shown_) return;
    // shown_ changes only once the label is written, so a missing label is tried again on the next
    // update.
    if (auto* label = platform::componentOn<platform::Label>(HintText)) {
        label->text = inDeviceLanguage((*list)[now]);
        shown_ = static_cast<long>(now);
    }
}

void registerHintBoardKind() {
    platform::registerKind(platform::Kind<HintBoard>("HintBoard")
                               .field("hintList", &HintBoard::hintList)
                               .field("HintText", &HintBoard::HintText)
                               .check([](const HintBoard& board) -> std::string {
                                   if (!platform::hintMilestones(board.hintList))
                                       return "hintList: no usable hint list named '" +
                                              board.hintList + "' (" +
                                              platform::hintListProblem(board.hintList) + ")";
                                   return "";
                               }));
}
