/*
 * Turns the game flags into one hint line. The flags decide which ending's chain to follow, the
 * chain gives its next step, and that step gives the text. HintBoard does this on every update,
 * counts how often its label comes onto the canvas at the same step, and asks for the plainer
 * wording from the second time on. Only the label and the board's own counters are written, never
 * a flag.
 */
#include "game/ui/hint_board.h"

#include <algorithm>
#include <cmath>

#include "game/state/flag_manager.h"
#include "platform/device.h"
#include "platform/geometry.h"
#include "platform/kinds.h"
#include "platform/room.h"
#include "platform/widgets.h"

// Steps off the chain are skipped but keep their places, so the result indexes the whole list:
// with reached, off-chain, unreached it returns 2.
size_t currentMilestoneTo(const std::vector<platform::Milestone>& list,
                          const std::vector<bool>& flags, const std::string& ending) {
    // A chain with no step in the list ends at the list's last index; an empty list gives 0, which
    // must not be used as an index.
    size_t last = list.empty() ? 0 : list.size() - 1;
    for (size_t i = 0; i < list.size(); i++) {
        if (!onChain(list[i], ending)) continue;
        if (!milestoneReached(list[i], flags)) return i;
        last = i;
    }
    return last;
}

namespace {

// The room remembers which endings the player has left for, so that after the title's
// continue the window moves on to the ending not yet seen.
// The room's data says which flag each way out sets.
bool leftFor(const std::string& ending, const std::vector<bool>& flags) {
    const platform::Room* room = platform::currentRoom();
    // Without a room no ending counts as left for, and the steps reached alone decide.
    if (!room) return false;
    for (const platform::RoomEnding& way : room->endings)
        if (way.scene == ending && way.leftFlag < static_cast<int>(flags.size()) &&
            flags[way.leftFlag])
            return true;
    return false;
}

// Fails as soon as a reached step lies off this chain; steps not reached yet do not count against
// it. With only shared steps done, every chain that shares them passes.
bool holdsEveryStepReached(const std::vector<platform::Milestone>& list,
                           const std::vector<bool>& flags, const std::string& ending) {
    return std::all_of(list.begin(), list.end(), [&](const platform::Milestone& m) {
        return onChain(m, ending) || !milestoneReached(m, flags);
    });
}

}  // namespace

std::string endingFollowed(const std::vector<platform::Milestone>& list,
                           const std::vector<bool>& flags) {
    std::vector<std::string> endings = endingsOf(list);
    for (const std::string& ending : endings)
        if (!leftFor(ending, flags) && holdsEveryStepReached(list, flags, ending)) return ending;
    // back() needs at least one ending, so textNow() and update() turn an empty list away before
    // coming here.
    return endings.back();
}

size_t currentMilestone(const std::vector<platform::Milestone>& list,
                        const std::vector<bool>& flags) {
    return currentMilestoneTo(list, flags, endingFollowed(list, flags));
}

const std::string& hintLine(const platform::Milestone& m, bool plainer) {
    // The English plainer line decides for every language whether the second wording is used. The
    // result refers into `m`, which must outlive it.
    bool again = plainer && !m.againEnglish.empty();
    switch (platform::deviceLanguage()) {
        case platform::Language::Japanese:
            return again ? m.againJapanese : m.japanese;
        case platform::Language::Korean:
            return again ? m.againKorean : m.korean;
        case platform::Language::Other:
            break;
    }
    return again ? m.againEnglish : m.english;
}

namespace {
// The window is parked far off the canvas; any part of it on the canvas counts as open.
bool onCanvas(const platform::ObjectRef& ref) {
    const platform::Object* o = ref.get();
    if (!o) return false;
    platform::Vec2 p = o->worldPosition();
    return std::fabs(p.x) < platform::kCanvasWidth && std::fabs(p.y) < platform::kCanvasHeight;
}
}  // namespace

// Openings at steps 4, 4, 5 give counts 1, 2, 1. The initial -1 matches no index, so the first
// opening starts a fresh count.
void HintBoard::countOpening(long milestone) {
    if (milestone == openedAt_) {
        openings_++;
        return;
    }
    openedAt_ = milestone;
    openings_ = 1;
}

std::string HintBoard::textNow() const {
    const std::vector<platform::Milestone>* list = platform::hintMilestones(hintList);
    FlagManager* store = FlagManager::Instance();
    if (!list || list->empty() || !store) return "";
    long now = static_cast<long>(currentMilestone(*list, store->flags));
    // If a step is done while the window is open, `now` leaves openedAt_ and the new step starts
    // with its ordinary line.
    return hintLine((*list)[now], now == openedAt_ && openings_ > 1);
}

// The label is written only when what it shows changes, so that the text is not made again
// every frame.
void HintBoard::update() {
    const std::vector<platform::Milestone>* list = platform::hintMilestones(hintList);
    FlagManager* store = FlagManager::Instance();
    if (!list || list->empty() || !store) return;
    bool onScreen = onCanvas(HintText);
    // Only the change from off to on counts, not each frame on screen. It is counted before
    // textNow(), so a repeated opening shows the plainer line in the same frame.
    if (onScreen && !wasOnScreen_)
        countOpening(static_cast<long>(currentMilestone(*list, store->flags)));
    wasOnScreen_ = onScreen;
    std::string text = textNow();
    if (text == shown_) return;
    // shown_ is updated only once a label was written, so a missing label is tried again on the
    // next frame.
    if (auto* label = platform::componentOn<platform::Label>(HintText)) {
        label->text = text;
        shown_ = text;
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
