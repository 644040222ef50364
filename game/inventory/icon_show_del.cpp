/*
 * Copies the held state of the items onto their slot icons each frame, and registers the icon
 * fields from the same table that the loop uses. Without a flag store the icons stay as they are.
 */
#include "game/inventory/icon_show_del.h"

#include "game/state/flag_manager.h"
#include "game/state/flags.h"
#include "platform/numbered.h"

namespace {
// The order matters: entry n - 1 must be item n's icon, so item 3 is found at index 2.
const platform::NumberedRefs<IconShowDel, flag::kItemCount> kIcons{
    &IconShowDel::Item1, &IconShowDel::Item2, &IconShowDel::Item3, &IconShowDel::Item4,
    &IconShowDel::Item5, &IconShowDel::Item6, &IconShowDel::Item7, &IconShowDel::Item8,
    &IconShowDel::Item9, &IconShowDel::Item10};
}  // namespace

void IconShowDel::update() {
    FlagManager* store = FlagManager::Instance();
    if (!store) return;
    const auto& flags = store->flags;
    for (int n = 1; n <= flag::kItemCount; n++)
        platform::setShown(this->*kIcons[n - 1], flag::held(flags, n));
}

void registerIconShowDelKind() {
    platform::Kind<IconShowDel> kind("IconShowDel");
    platform::addNumberedFields(kind, "Item", kIcons);
    platform::registerKind(std::move(kind));
}
