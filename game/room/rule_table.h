#pragma once

#include <vector>

#include "platform/room.h"

// The room's rules are data (rooms/NAME/room.json): each handler is a list of rows tested in
// order, and the first row whose flag tests all hold plays its effects, in the order written.
// No row holding means the tap does nothing.
namespace rules {

using FlagIs = platform::RoomFlagTest;
using Do = platform::RoomEffectKind;
using Effect = platform::RoomEffect;
using Row = platform::RoomRow;
using Rule = platform::RoomRule;

inline const std::vector<Effect> nothing{};

// The rule tables of the room in use; empty without a room.
const std::vector<Rule>& navigationRules();  // the ways into places with several looks
const std::vector<Rule>& itemRules();        // item pick-ups and uses

}  // namespace rules
