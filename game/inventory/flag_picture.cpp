/*
 * Sets a picture's visibility from the game flags each frame, with the flag lists filled from
 * content through the registered kind. The content check keeps flag numbers in 0..255, because
 * update indexes the flags with them untested.
 */
#include "game/inventory/flag_picture.h"

#include <string>

#include "game/state/flag_manager.h"
#include "platform/kinds.h"
#include "platform/object.h"

namespace {
constexpr int kFlagCount = 256;

// An empty list gives true, so a picture may use just one of its two lists.
bool allAre(const std::vector<bool>& flags, const std::vector<int>& which, bool value) {
    for (int f : which)
        if (flags[f] != value) return false;
    return true;
}

std::string outOfRange(const char* field, const std::vector<int>& which) {
    for (int f : which)
        if (f < 0 || f >= kFlagCount)
            return std::string(field) + ": flag " + std::to_string(f) + " is not 0..255";
    return "";
}

// Returns the first fault as text, or an empty string for none. With both lists empty the picture
// would simply always be shown, hence the refusal.
std::string checkPicture(const FlagPicture& p) {
    if (p.shownWhileSet.empty() && p.shownWhileClear.empty())
        return "shownWhileSet: names no flag (nor does shownWhileClear)";
    std::string fault = outOfRange("shownWhileSet", p.shownWhileSet);
    return fault.empty() ? outOfRange("shownWhileClear", p.shownWhileClear) : fault;
}
}  // namespace

void FlagPicture::update() {
    FlagManager* store = FlagManager::Instance();
    if (!store) return;
    const std::vector<bool>& flags = store->flags;
    bool shown = allAre(flags, shownWhileSet, true) && allAre(flags, shownWhileClear, false);
    // Touches the object only when its state has to change, not every frame.
    if (object().shown() != shown) object().setShown(shown);
}

void registerFlagPictureKind() {
    platform::registerKind(platform::Kind<FlagPicture>("FlagPicture")
                               .field("shownWhileSet", &FlagPicture::shownWhileSet)
                               .field("shownWhileClear", &FlagPicture::shownWhileClear)
                               .check(checkPicture));
}
