/*
 * Turns view and cell numbers into panel positions and handler names, and moves the panels. One
 * table of group sizes drives both cell conversions, which keeps index and name in step. Views
 * count from 1, cells from 0.
 */
#include "room/view_strip.h"

#include <array>
#include <cmath>

#include "platform/numbered.h"

namespace views {

namespace {
// Slot 0 pads the array so that groups index from 1. The sizes must add up to kCellCount: 24 + 5 +
// 7 = 36.
constexpr std::array<int, kGroupCount + 1> kCellsPerGroup{0, 3, 3, 3, 3, 3, 3, 3, 3, 5, 7};
}

// Written as 1 - view so that view 1 stands at 0, not at -0.
platform::Vec2 roomViewPosition(int view) {
    return {kStride * (1 - view), 0};
}
int roomViewAt(platform::Vec2 position) {
    return 1 - static_cast<int>(std::lround(position.x / kStride));
}
platform::Vec2 cellPosition(int cell) {
    return {kStride * cell, 0};
}
platform::Vec2 closedCellPosition() {
    return {-kStride, 0};
}

namespace {
void place(const platform::ObjectRef& panel, platform::Vec2 position) {
    if (platform::Object* o = panel.get()) o->setLocalPosition(position);
}
}  // namespace

void showRoomView(const platform::ObjectRef& panelRooms, int view) {
    place(panelRooms, roomViewPosition(view));
}
void showCell(const platform::ObjectRef& panelItems, int cell) {
    place(panelItems, cellPosition(cell));
}

int cellIndex(int group, int view) {
    int k = 0;
    for (int g = 1; g < group; g++) k += kCellsPerGroup[g];
    return k + view - 1;
}

std::string roomViewHandler(int view) {
    return platform::numberedName("STAGE", view, 2);
}

// Cell 25 loses 24 over groups 1 to 8, which leaves 1 in group 9: ITEM9_2. Past 35 the name is
// empty.
std::string cellHandler(int cell) {
    for (int group = 1; group <= kGroupCount; group++) {
        if (cell < kCellsPerGroup[group])
            return platform::numberedName("ITEM" + std::to_string(group) + "_", cell + 1);
        cell -= kCellsPerGroup[group];
    }
    return "";
}

}  // namespace views
