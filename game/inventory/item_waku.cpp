#include "game/inventory/item_waku.h"

#include "game/state/flag_manager.h"
#include "game/state/flags.h"
#include "platform/numbered.h"

namespace {
const platform::NumberedRefs<ItemWaku, flag::kItemCount> kFrames{
    &ItemWaku::Waku1, &ItemWaku::Waku2, &ItemWaku::Waku3, &ItemWaku::Waku4, &ItemWaku::Waku5,
    &ItemWaku::Waku6, &ItemWaku::Waku7, &ItemWaku::Waku8, &ItemWaku::Waku9, &ItemWaku::Waku10};
}  // namespace

const platform::ObjectRef& ItemWaku::frame(int item) const {
    return this->*kFrames[item - 1];
}

// A selection restored with the flags (a load, or the room again after an ending) is drawn:
// hiding it would leave an item in use that the bar shows as put away.
void ItemWaku::start() {
    FlagManager* store = FlagManager::Instance();
    for (int n = 1; n <= flag::kItemCount; n++) {
        platform::setShown(frame(n), store && flag::inHand(store->flags, n));
    }
}

void ItemWaku::tapSlot(int item) {
    FlagManager* store = FlagManager::Instance();
    if (!store) return;
    std::vector<bool>& flags = store->flags;
    if (!flag::held(flags, item)) return;
    if (flags[flag::selected(item)])
        deselect(flags, item);
    else
        select(flags, item);
}

// Selecting clears the other nine selected flags, also of items not taken yet, so that at
// most one item is ever selected.
void ItemWaku::select(std::vector<bool>& flags, int item) {
    for (int n = 1; n <= flag::kItemCount; n++) flags[flag::selected(n)] = n == item;
    for (int n = 1; n <= flag::kItemCount; n++) platform::setShown(frame(n), n == item);
}

void ItemWaku::deselect(std::vector<bool>& flags, int item) {
    flags[flag::selected(item)] = false;
    platform::setShown(frame(item), false);
}

uint32_t ItemWaku::choicesShown() const {
    uint32_t shown = 0;
    for (int n = 1; n <= flag::kItemCount; n++)
        if (const platform::Object* f = frame(n).get(); f && f->shown()) shown |= 1u << (n - 1);
    return shown;
}

void registerItemWakuKind() {
    platform::Kind<ItemWaku> kind("ItemWaku");
    platform::addNumberedFields(kind, "Waku", kFrames);
    for (int item = 1; item <= flag::kItemCount; item++)
        kind.handler(platform::numberedName("ITEM", item, 2, "waku"),
                     [item](ItemWaku& w) { w.tapSlot(item); });
    platform::registerKind(std::move(kind));
}
