#include "game/room/moves.h"

#include "game/room/rule_runner.h"
#include "game/room/view_strip.h"
#include "game/state/flag_manager.h"
#include "platform/kinds.h"
#include "platform/room.h"

void Moves::showRoom(int view) {
    views::showRoomView(PanelRooms, view);
}
void Moves::showCell(int cell) {
    views::showCell(PanelItems, cell);
}

namespace {
void addRules(platform::Kind<Moves>& kind, const std::vector<rules::Rule>& table) {
    for (const rules::Rule& rule : table)
        kind.handler(rule.handler, [&rule](Moves& m) { rules::run(m, rule); });
}

void addStrip(platform::Kind<Moves>& kind, const platform::RoomStrip& strip) {
    for (int view = 1; view <= strip.views; view++)
        kind.handler(views::roomViewHandler(view), [view](Moves& m) { m.showRoom(view); });
    for (int cell = 0; cell < strip.cellCount(); cell++)
        kind.handler(views::cellHandler(strip, cell), [cell](Moves& m) { m.showCell(cell); });
}

// The ending is chosen by the control tapped, never by the flags.
void addEndings(platform::Kind<Moves>& kind, const std::vector<platform::RoomEnding>& endings) {
    for (const platform::RoomEnding& ending : endings) {
        std::string scene = ending.scene;
        int left = ending.leftFlag;
        kind.handler(ending.handler, [scene, left](Moves& m) {
            setGameFlag(left, true);
            m.leaveFor(scene);
        });
    }
}

// The controller's handlers are the room's: its views, close-ups, rules and ways out. The
// rules stay where the room keeps them, which lives as long as the run.
void registerMoves(const platform::Room* room) {
    platform::Kind<Moves> kind("Moves");
    kind.field("PanelRooms", &Moves::PanelRooms).field("PanelItems", &Moves::PanelItems);
    if (room) {
        addStrip(kind, room->strip);
        addRules(kind, room->navigation);
        addRules(kind, room->items);
        addEndings(kind, room->endings);
    }
    platform::registerKind(std::move(kind));
}
}  // namespace

void registerRoomKinds() {
    registerMoves(nullptr);
    platform::whenRoomChanges(registerMoves);
}
