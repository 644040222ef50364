#pragma once

#include <string>

#include "platform/geometry.h"
#include "platform/object.h"

// The room views sit side by side on PanelRooms and the close-ups on PanelItems, one stride
// apart; a view is shown by moving its panel so that the view stands in the frame.
namespace views {

inline constexpr float kStride = 1500;
inline constexpr int kRoomViewCount = 120;
inline constexpr int kCellCount = 36;
inline constexpr int kGroupCount = 10;

// Room view n (1..120): PanelRooms at (-1500 (n - 1), 0).
platform::Vec2 roomViewPosition(int view);
// The room view that PanelRooms at `position` shows (the nearest one; may lie outside 1..120).
int roomViewAt(platform::Vec2 position);
// Close-up cell k (0..35): PanelItems at (1500 k, 0). Closed: (-1500, 0).
platform::Vec2 cellPosition(int cell);
platform::Vec2 closedCellPosition();

// Moves the panel so that room view `view` (or close-up cell `cell`) stands in the frame; a
// panel the scene left empty is skipped. The room controller and the puzzles move PanelRooms,
// the controller and the close-up viewer PanelItems.
void showRoomView(const platform::ObjectRef& panelRooms, int view);
void showCell(const platform::ObjectRef& panelItems, int cell);

// Cell k of group i, view j (both from 1): ITEM1_1 is 0, ITEM10_7 is 35.
int cellIndex(int group, int view);

// Handler names: STAGE01..STAGE09, STAGE10..STAGE120; ITEM1_1..ITEM10_7.
std::string roomViewHandler(int view);
std::string cellHandler(int cell);

}  // namespace views
