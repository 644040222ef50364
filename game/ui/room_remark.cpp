#include "game/ui/room_remark.h"

#include <algorithm>
#include <cstdio>

#include "game/room/view_strip.h"
#include "game/sound/audio_manager.h"
#include "game/state/flag_manager.h"
#include "game/state/flags.h"
#include "game/ui/remark_line.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/widgets.h"

namespace {
size_t languageIndex() {
    switch (platform::deviceLanguage()) {
        case platform::Language::Japanese:
            return 1;
        case platform::Language::Korean:
            return 2;
        case platform::Language::Other:
            break;
    }
    return 0;
}

const RemarkLine* lineOn(const platform::Object* o) {
    return o ? o->get<RemarkLine>() : nullptr;
}
}  // namespace

void RoomRemark::start() {
    hide();
    variantsSeen_.clear();
    combineSaid_ = false;
    for (int flag : variantFlags) variantsSeen_.push_back(gameFlag(flag));
    view_ = currentView();
    before_ = now();
    platform::beforeEachTap(*this, [this] { before_ = now(); });
}

void RoomRemark::update() {
    if (left_ > 0) {
        left_ -= platform::deltaTime();
        if (left_ <= 0) hide();
    }
    // Arrival first: a pick-up that moves the room on must not take its own line away.
    watchArrival();
    watchVariants();
}

void RoomRemark::Say() {
    const RemarkLine* own = lineOn(platform::tappedControl());
    say(own ? own->inDeviceLanguage() : pick(nothingSpecial), true);
}

void RoomRemark::AfterUse() {
    if (changedSince(before_)) return;
    const RemarkLine* own = lineOn(platform::tappedControl());
    if (anySelected(before_))
        say(own && !own->withItemText.empty() ? own->withItemInDeviceLanguage() : pick(doesNotFit),
            true);
    else
        say(own ? own->inDeviceLanguage() : pick(nothingSpecial), true);
}

void RoomRemark::AfterSlot() {
    if (combineSaid_ || combineInCloseUp.empty() || closeUpOpen()) return;
    int was = selectedItem(before_), is = selectedItem(now());
    if (was == 0 || is == 0 || was == is) return;
    combineSaid_ = true;
    say(pick(combineInCloseUp), false);
}

// The close-up panel stands aside while no close-up is open.
bool RoomRemark::closeUpOpen() const {
    platform::Object* o = PanelItems.get();
    return o && o->localPosition().x != views::closedCellPosition().x;
}

RoomRemark::Snapshot RoomRemark::now() const {
    Snapshot s;
    if (FlagManager* fm = FlagManager::Instance()) s.flags = fm->flags;
    if (platform::Object* o = PanelRooms.get()) s.rooms = o->localPosition();
    if (platform::Object* o = PanelItems.get()) s.items = o->localPosition();
    s.sounds = AudioManager::playedCount();
    return s;
}

// A tap did something when it changed a flag, moved a panel, or played a sound other than a
// handler's own refusal.
bool RoomRemark::changedSince(const Snapshot& before) const {
    Snapshot after = now();
    if (after.flags != before.flags) return true;
    if (after.rooms.x != before.rooms.x || after.rooms.y != before.rooms.y) return true;
    if (after.items.x != before.items.x || after.items.y != before.items.y) return true;
    long played = after.sounds - before.sounds;
    if (played == 0) return false;
    bool refusal = std::find(refusalSounds.begin(), refusalSounds.end(),
                             AudioManager::lastPlayed()) != refusalSounds.end();
    return !(played == 1 && refusal);
}

bool RoomRemark::anySelected(const Snapshot& s) const {
    return selectedItem(s) != 0;
}

// The item in hand (1..10), or 0, as the bar draws it: hands that hold nothing must not hear
// that the nothing does not fit.
int RoomRemark::selectedItem(const Snapshot& s) const {
    if (s.flags.size() <= static_cast<size_t>(flag::usedUp(flag::kItemCount))) return 0;
    for (int item = 1; item <= flag::kItemCount; item++)
        if (flag::inHand(s.flags, item)) return item;
    return 0;
}

void RoomRemark::say(const std::string& line, bool withSound) {
    if (line.empty()) return;
    // A refusal the handler sounded already needs no second sound over it.
    bool refused = AudioManager::playedCount() != before_.sounds;
    if (withSound && !refused) playSoundEffect(failSound);
    line_ = line;
    left_ = showFor;
    if (platform::Object* text = RemarkText.get())
        if (auto* label = text->get<platform::Label>()) label->text = line;
    platform::setShown(Remark, true);
}

void RoomRemark::hide() {
    left_ = 0;
    line_.clear();
    platform::setShown(Remark, false);
}

void RoomRemark::watchVariants() {
    for (size_t i = 0; i < variantFlags.size() && i < variantsSeen_.size(); i++) {
        bool set = gameFlag(variantFlags[i]);
        if (set && !variantsSeen_[i]) say(pick(variantLines, 3 * i), false);
        variantsSeen_[i] = set;
    }
}

// Leaving a view takes its line away; a view with a thing to take says so when it opens.
void RoomRemark::watchArrival() {
    int view = currentView();
    if (view == view_) return;
    view_ = view;
    hide();
    platform::Object* rooms = PanelRooms.get();
    if (!rooms || view < 1 || view > views::roomViewCount()) return;
    char name[16];
    std::snprintf(name, sizeof name, "View%03d", view);
    if (const RemarkLine* line = lineOn(rooms->child(name))) say(line->inDeviceLanguage(), false);
}

int RoomRemark::currentView() const {
    platform::Object* rooms = PanelRooms.get();
    if (!rooms) return 0;
    return views::roomViewAt(rooms->localPosition());
}

const std::string& RoomRemark::pick(const std::vector<std::string>& lines, size_t at) const {
    static const std::string none;
    if (at >= lines.size()) return none;
    size_t wanted = at + languageIndex();
    bool translated = wanted < lines.size() && wanted < at + 3 && !lines[wanted].empty();
    return translated ? lines[wanted] : lines[at];
}
