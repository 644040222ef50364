#include "room/moves.h"

#include "platform/kinds.h"
#include "room/view_strip.h"

void Moves::showRoom(int view) {
    if (platform::Object* panel = PanelRooms.get())
        panel->setLocalPosition(views::roomViewPosition(view));
}

void Moves::showCell(int cell) {
    if (platform::Object* panel = PanelItems.get())
        panel->setLocalPosition(views::cellPosition(cell));
}

void registerRoomKinds() {
    platform::Kind<Moves> kind("Moves");
    kind.field("PanelRooms", &Moves::PanelRooms).field("PanelItems", &Moves::PanelItems);
    for (int view = 1; view <= views::kRoomViewCount; view++)
        kind.handler(views::roomViewHandler(view), [view](Moves& m) { m.showRoom(view); });
    for (int cell = 0; cell < views::kCellCount; cell++)
        kind.handler(views::cellHandler(cell), [cell](Moves& m) { m.showCell(cell); });
    platform::registerKind(std::move(kind));
}
