/*
 * Answers questions about the room controller from the strip and the rule tables, changing
 * neither. Most answers are passed on from views; the close-up index and the views a rule can
 * enter are worked out here.
 */
#include <cmath>

#include "game/room/moves.h"
#include "game/room/rule_table.h"
#include "game/room/view_strip.h"

int Moves::viewCount() const {
    return views::roomViewCount();
}
int Moves::closeUpCount() const {
    return views::cellCount();
}
std::string Moves::closeUpName(int closeUp) const {
    return views::cellHandler(closeUp);
}
platform::Vec2 Moves::viewPosition(int view) const {
    return views::roomViewPosition(view);
}
int Moves::viewAt(platform::Vec2 position) const {
    return views::roomViewAt(position);
}
int Moves::closeUpAt(platform::Vec2 position) const {
    // Inverse of views::cellPosition, rounded to the nearest cell: with stride 100, x 200 gives 2
    // and the closed position, x -100, gives -1.
    return static_cast<int>(std::lround(position.x / views::stride()));
}

// Only the rule tables: a view handler shows its own view, which the check finds by playing.
std::vector<int> Moves::viewsEnteredBy(const std::string& handler) const {
    // Rows count whatever their flag tests say, and a view entered by two rows is listed twice.
    std::vector<int> entered;
    for (auto* table : {&rules::navigationRules(), &rules::itemRules()})
        for (const rules::Rule& rule : *table)
            if (rule.handler == handler)
                for (const rules::Row& row : rule.rows)
                    for (const rules::Effect& e : row.then)
                        if (e.what == rules::Do::View) entered.push_back(e.number);
    return entered;
}
