#pragma once

#include <string>

#include "platform/geometry.h"
#include "platform/object.h"
#include "platform/room.h"

// The room views sit side by side on PanelRooms and the close-ups on PanelItems, one stride
// apart; a view is shown by moving its panel so that the view stands in the frame. The strip's
// shape is the room's (rooms/NAME/room.json); without a room it holds nothing.
namespace views {

// The strip of the room in use.
const platform::RoomStrip& strip();
float stride();
int roomViewCount();
int cellCount();
int groupCount();

// Room view n (from 1): PanelRooms at (-stride (n - 1), 0).
platform::Vec2 roomViewPosition(int view);
// The room view that PanelRooms at `position` shows (the nearest one; may lie off the strip).
int roomViewAt(platform::Vec2 position);
// Close-up cell k (from 0): PanelItems at (stride k, 0). Closed: (-stride, 0).
platform::Vec2 cellPosition(int cell);
platform::Vec2 closedCellPosition();

// Moves the panel so that room view `view` (or close-up cell `cell`) stands in the frame; a
// panel the scene left empty is skipped. The room controller and the puzzles move PanelRooms,
// the controller and the close-up viewer PanelItems.
void showRoomView(const platform::ObjectRef& panelRooms, int view);
void showCell(const platform::ObjectRef& panelItems, int cell);

// Cell k of group i, view j (both from 1): ITEM1_1 is 0.
int cellIndex(int group, int view);

// Handler names: STAGE01..STAGE09, STAGE10..; ITEM1_1...
std::string roomViewHandler(int view);
std::string cellHandler(int cell);
std::string cellHandler(const platform::RoomStrip& strip, int cell);

}  // namespace views
