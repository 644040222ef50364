#pragma once

#include "game/room/rule_table.h"

class Moves;

namespace rules {

// The effects of the first row whose flag tests all hold, in the order they are played; none
// when no row holds.
const std::vector<Effect>& outcome(const Rule& rule, const std::vector<bool>& flags);

// Tests the rule's rows against the live flag store and plays the first row that holds.
void run(Moves& moves, const Rule& rule);

}  // namespace rules
