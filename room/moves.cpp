/*
 * Builds the handler table of the room controller and registers it as one kind. Handlers for views
 * and cells move a panel, those made from the rule tables run their rule against the flags. The
 * two ending handlers set a flag and leave the room.
 */
#include "room/moves.h"

#include "platform/kinds.h"
#include "room/rule_runner.h"
#include "room/view_strip.h"
#include "state/flag_manager.h"
#include "state/flags.h"

void Moves::showRoom(int view) {
    views::showRoomView(PanelRooms, view);
}
void Moves::showCell(int cell) {
    views::showCell(PanelItems, cell);
}

namespace {
// Each handler keeps a reference to its rule, so the table must outlive the kind; both tables
// passed here are function statics.
void addRules(platform::Kind<Moves>& kind, const std::vector<rules::Rule>& table) {
    for (const rules::Rule& rule : table)
        kind.handler(rule.handler, [&rule](Moves& m) { rules::run(m, rule); });
}

struct Ending {
    const char* handler;
    const char* scene;
    int leftFlag;
};
constexpr Ending kEndings[] = {{"GameEnding1", "ending1", flag::kLeftForEnding1},
                               {"GameEnding2", "ending2", flag::kLeftForEnding2}};
}  // namespace

void registerRoomKinds() {
    platform::Kind<Moves> kind("Moves");
    kind.field("PanelRooms", &Moves::PanelRooms).field("PanelItems", &Moves::PanelItems);
    for (int view = 1; view <= views::kRoomViewCount; view++)
        kind.handler(views::roomViewHandler(view), [view](Moves& m) { m.showRoom(view); });
    for (int cell = 0; cell < views::kCellCount; cell++)
        kind.handler(views::cellHandler(cell), [cell](Moves& m) { m.showCell(cell); });
    addRules(kind, rules::navigationRules());
    addRules(kind, rules::itemRules());
    // The flag is set before leaveFor, which takes this controller away.
    for (const Ending& ending : kEndings) {
        std::string scene = ending.scene;
        int left = ending.leftFlag;
        kind.handler(ending.handler, [scene, left](Moves& m) {
            setGameFlag(left, true);
            m.leaveFor(scene);
        });
    }
    platform::registerKind(std::move(kind));
}
