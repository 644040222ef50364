#include "game/inventory/move_about_items.h"

#include "game/room/view_strip.h"
#include "game/state/flag_manager.h"
#include "game/state/flags.h"
#include "platform/numbered.h"
#include "platform/room.h"

namespace {
const platform::NumberedRefs<MoveAboutItems, flag::kItemCount> kFrames{
    &MoveAboutItems::Waku1, &MoveAboutItems::Waku2, &MoveAboutItems::Waku3, &MoveAboutItems::Waku4,
    &MoveAboutItems::Waku5, &MoveAboutItems::Waku6, &MoveAboutItems::Waku7, &MoveAboutItems::Waku8,
    &MoveAboutItems::Waku9, &MoveAboutItems::Waku10};

// The room's variant flag of the item; 0 where it has no such variant.
int variant(int item, int v) {
    const platform::Room* room = platform::currentRoom();
    return room ? room->variantFlag(item, v) : 0;
}

int variantCount(int item) {
    int count = 0;
    for (int v = 1; variant(item, v) != 0; v++) count = v;
    return count;
}

// Variant v is the one held when variant flags 1..v are set and the later ones are not.
// Flags with a gap (variant 3 without variant 2) match no variant.
bool holdsExactly(const std::vector<bool>& flags, int item, int v) {
    for (int w = 1; w <= variantCount(item); w++)
        if (flags[variant(item, w)] != (w <= v)) return false;
    return true;
}
}  // namespace

void MoveAboutItems::showCell(int cell) {
    views::showCell(PanelItems, cell);
}

// The used-up flag is not looked at: an item spent with its selection left set still opens.
void MoveAboutItems::openItem(int item) {
    FlagManager* store = FlagManager::Instance();
    if (!store || !store->flags[flag::selected(item)]) return;
    for (int v = 1; v <= variantCount(item); v++) {
        if (!holdsExactly(store->flags, item, v)) continue;
        showCell(views::cellIndex(item, v));
        return;
    }
}

void MoveAboutItems::ITEM_CLOSE() {
    if (platform::Object* panel = PanelItems.get())
        panel->setLocalPosition(views::closedCellPosition());
    if (FlagManager* store = FlagManager::Instance())
        for (int item = 1; item <= flag::kItemCount; item++)
            store->flags[flag::selected(item)] = false;
    for (auto member : kFrames) platform::setShown(this->*member, false);
}

namespace {
// The close-up handlers (ITEM1_1..) are the room strip's.
void registerCloseUps(const platform::Room* room) {
    platform::Kind<MoveAboutItems> kind("MoveAboutItems");
    kind.field("PanelItems", &MoveAboutItems::PanelItems);
    platform::addNumberedFields(kind, "Waku", kFrames);
    const platform::RoomStrip strip = room ? room->strip : platform::RoomStrip{};
    for (int cell = 0; cell < strip.cellCount(); cell++)
        kind.handler(views::cellHandler(strip, cell),
                     [cell](MoveAboutItems& m) { m.showCell(cell); });
    for (int item = 1; item <= flag::kItemCount; item++)
        kind.handler(platform::numberedName("OpenItem", item),
                     [item](MoveAboutItems& m) { m.openItem(item); });
    kind.handler("ITEM_CLOSE", &MoveAboutItems::ITEM_CLOSE);
    platform::registerKind(std::move(kind));
}
}  // namespace

void registerCloseUpKinds() {
    registerCloseUps(nullptr);
    platform::whenRoomChanges(registerCloseUps);
}
