#pragma once

#include "room/rule_table.h"

class Moves;

namespace rules {

// Tests the rule's rows against the live flag store and plays the first row that holds.
void run(Moves& moves, const Rule& rule);

}  // namespace rules
