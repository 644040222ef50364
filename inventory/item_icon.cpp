/*
 * Hides item overlays as variant flags get set: update passes the rule table to the shared rule
 * code, and registration exposes the same overlays as named fields. The flags alone decide, so
 * after a new load of the scene the first update hides the passed overlays again.
 */
#include "inventory/item_icon.h"

#include "inventory/hide_rules.h"
#include "state/flag_manager.h"

namespace {
// Overlay V of an item goes once its variant flags 1..V+1 are all set, lower variant first.
// Item 3's flags run 83, 107, 84: flag 84 alone hides nothing.
const std::vector<pictures::HideRule<ItemIcon>>& overlayRules() {
    // With 78 and 79 set, Icon1_1 goes; 80 then takes Icon1_2 too. An item's second rule repeats
    // the flags of its first, so 78 and 80 without 79 hide nothing.
    static const std::vector<pictures::HideRule<ItemIcon>> table = {
        {{78, 79}, {&ItemIcon::Icon1_1}},  {{78, 79, 80}, {&ItemIcon::Icon1_2}},
        {{81, 82}, {&ItemIcon::Icon2_1}},  {{81, 82, 106}, {&ItemIcon::Icon2_2}},
        {{83, 107}, {&ItemIcon::Icon3_1}}, {{83, 107, 84}, {&ItemIcon::Icon3_2}},
        {{85, 86}, {&ItemIcon::Icon4_1}},  {{87, 88}, {&ItemIcon::Icon5_1}},
        {{89, 90}, {&ItemIcon::Icon6_1}},  {{91, 104}, {&ItemIcon::Icon7_1}},
        {{93, 105}, {&ItemIcon::Icon9_1}}, {{94, 95}, {&ItemIcon::Icon10_1}},
    };
    return table;
}

struct Overlay {
    const char* name;
    platform::ObjectRef ItemIcon::*member;
};
// The names carry two numbers and skip item 8, so a single prefix with a running count cannot
// produce them.
const Overlay kOverlays[] = {{"Icon1_1", &ItemIcon::Icon1_1}, {"Icon1_2", &ItemIcon::Icon1_2},
                             {"Icon2_1", &ItemIcon::Icon2_1}, {"Icon2_2", &ItemIcon::Icon2_2},
                             {"Icon3_1", &ItemIcon::Icon3_1}, {"Icon3_2", &ItemIcon::Icon3_2},
                             {"Icon4_1", &ItemIcon::Icon4_1}, {"Icon5_1", &ItemIcon::Icon5_1},
                             {"Icon6_1", &ItemIcon::Icon6_1}, {"Icon7_1", &ItemIcon::Icon7_1},
                             {"Icon9_1", &ItemIcon::Icon9_1}, {"Icon10_1", &ItemIcon::Icon10_1}};
}  // namespace

void ItemIcon::update() {
    if (FlagManager* store = FlagManager::Instance())
        pictures::applyHideRules(*this, store->flags, overlayRules());
}

void registerItemIconKind() {
    platform::Kind<ItemIcon> kind("ItemIcon");
    for (const Overlay& overlay : kOverlays) kind.field(overlay.name, overlay.member);
    platform::registerKind(std::move(kind));
}
