/*
 * Plays the room's rules against the live flags. run asks outcome for the effects of one row and
 * hands them in order to apply, which writes flags, plays sounds or moves the panels through the
 * controller.
 */
#include "game/room/rule_runner.h"

#include "game/room/moves.h"
#include "game/sound/audio_manager.h"
#include "game/state/flag_manager.h"

namespace rules {

namespace {
bool holds(const std::vector<bool>& flags, const std::vector<FlagIs>& tests) {
    // An empty test list holds, so a row without tests acts as the default and hides the rows
    // after it.
    for (const FlagIs& test : tests)
        if (flags[test.flag] != test.value) return false;
    return true;
}

void apply(Moves& moves, std::vector<bool>& flags, const Effect& effect) {
    // The kind decides how number is read: as a flag index, a sound, a view or a cell.
    switch (effect.what) {
        case Do::Set:
            flags[effect.number] = true;
            break;
        case Do::Clear:
            flags[effect.number] = false;
            break;
        case Do::Sound:
            playSoundEffect(effect.number);
            break;
        case Do::View:
            moves.showRoom(effect.number);
            break;
        case Do::Cell:
            moves.showCell(effect.number);
            break;
    }
}
}  // namespace

const std::vector<Rule>& navigationRules() {
    static const std::vector<Rule> none;
    const platform::Room* room = platform::currentRoom();
    // The static empty table gives the returned reference something lasting to point at without a
    // room.
    return room ? room->navigation : none;
}

const std::vector<Rule>& itemRules() {
    static const std::vector<Rule> none;
    const platform::Room* room = platform::currentRoom();
    return room ? room->items : none;
}

const std::vector<Effect>& outcome(const Rule& rule, const std::vector<bool>& flags) {
    for (const Row& row : rule.rows)
        if (holds(flags, row.when)) return row.then;
    return nothing;
}

void run(Moves& moves, const Rule& rule) {
    FlagManager* store = FlagManager::Instance();
    // Without a flag store nothing plays, not even sounds or view changes.
    if (!store) return;
    // The row is chosen before any of its effects writes a flag.
    for (const Effect& effect : outcome(rule, store->flags)) apply(moves, store->flags, effect);
}

}  // namespace rules
