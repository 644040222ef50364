/*
 * Hides the overlays on slot icons by the room's rules each frame. The rules name their pictures
 * as text, so the registered field names are what connects a rule to a member here.
 */
#include "game/inventory/item_icon.h"

#include "game/inventory/hide_rules.h"
#include "game/state/flag_manager.h"
#include "platform/kinds.h"

namespace {
struct Overlay {
    const char* name;
    platform::ObjectRef ItemIcon::*member;
};
// Each string must match the name used in the room's table. The list is written out because the
// numbering is uneven: items 1 to 3 have two overlays, item 8 none and the rest one.
const Overlay kOverlays[] = {{"Icon1_1", &ItemIcon::Icon1_1}, {"Icon1_2", &ItemIcon::Icon1_2},
                             {"Icon2_1", &ItemIcon::Icon2_1}, {"Icon2_2", &ItemIcon::Icon2_2},
                             {"Icon3_1", &ItemIcon::Icon3_1}, {"Icon3_2", &ItemIcon::Icon3_2},
                             {"Icon4_1", &ItemIcon::Icon4_1}, {"Icon5_1", &ItemIcon::Icon5_1},
                             {"Icon6_1", &ItemIcon::Icon6_1}, {"Icon7_1", &ItemIcon::Icon7_1},
                             {"Icon9_1", &ItemIcon::Icon9_1}, {"Icon10_1", &ItemIcon::Icon10_1}};
}  // namespace

void ItemIcon::update() {
    if (FlagManager* store = FlagManager::Instance()) pictures::applyHideRules(*this, store->flags);
}

void registerItemIconKind() {
    platform::Kind<ItemIcon> kind("ItemIcon");
    for (const Overlay& overlay : kOverlays) kind.field(overlay.name, overlay.member);
    platform::registerKind(std::move(kind));
}
