/*
 * Shows a close-up cell by moving one panel to that cell's position, and closes the view by moving
 * the panel away and clearing the item selection. Scene content reaches both actions through the
 * handler names registered at the end.
 */
#include "inventory/move_about_items.h"

#include "platform/kinds.h"
#include "room/view_strip.h"
#include "state/flag_manager.h"
#include "state/flags.h"

// `n` must be 1 to 10: frame(1) reads index 0, Waku1, and frame(10) reads index 9, Waku10.
platform::ObjectRef* MoveAboutItems::frame(int n) {
    platform::ObjectRef* frames[] = {&Waku1, &Waku2, &Waku3, &Waku4, &Waku5,
                                     &Waku6, &Waku7, &Waku8, &Waku9, &Waku10};
    return frames[n - 1];
}

void MoveAboutItems::showCell(int cell) {
    if (platform::Object* panel = PanelItems.get())
        panel->setLocalPosition(views::cellPosition(cell));
}

void MoveAboutItems::ITEM_CLOSE() {
    if (platform::Object* panel = PanelItems.get())
        panel->setLocalPosition(views::closedCellPosition());
    if (FlagManager* fm = FlagManager::Instance())
        for (int item = 1; item <= flag::kItemCount; item++) fm->flags[flag::selected(item)] = false;
    // Runs even without a flag manager; kItemCount must not exceed the ten frames.
    for (int n = 1; n <= flag::kItemCount; n++)
        if (platform::Object* waku = frame(n)->get()) waku->setShown(false);
}

void registerCloseUpKinds() {
    platform::Kind<MoveAboutItems> kind("MoveAboutItems");
    kind.field("PanelItems", &MoveAboutItems::PanelItems);
    platform::ObjectRef MoveAboutItems::*frames[] = {
        &MoveAboutItems::Waku1, &MoveAboutItems::Waku2, &MoveAboutItems::Waku3,
        &MoveAboutItems::Waku4, &MoveAboutItems::Waku5, &MoveAboutItems::Waku6,
        &MoveAboutItems::Waku7, &MoveAboutItems::Waku8, &MoveAboutItems::Waku9,
        &MoveAboutItems::Waku10};
    for (int n = 1; n <= 10; n++) kind.field("Waku" + std::to_string(n), frames[n - 1]);
    // Each handler keeps its own copy of `cell`, because it runs after this loop has ended.
    for (int cell = 0; cell < views::kCellCount; cell++)
        kind.handler(views::cellHandler(cell), [cell](MoveAboutItems& m) { m.showCell(cell); });
    kind.handler("ITEM_CLOSE", &MoveAboutItems::ITEM_CLOSE);
    platform::registerKind(std::move(kind));
}
