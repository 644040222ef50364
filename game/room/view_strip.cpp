/*
 * Converts between view or cell numbers, panel positions and handler names, and moves the panels.
 * Everything is computed from strip(), which is looked up again on each call, so results follow
 * the current room.
 */
#include "game/room/view_strip.h"

#include <cmath>

#include "platform/numbered.h"

namespace views {

const platform::RoomStrip& strip() {
    static const platform::RoomStrip none;
    const platform::Room* room = platform::currentRoom();
    // The static empty strip keeps the returned reference valid when there is no room.
    return room ? room->strip : none;
}
float stride() {
    return strip().stride;
}
int roomViewCount() {
    return strip().views;
}
int cellCount() {
    return strip().cellCount();
}
int groupCount() {
    return static_cast<int>(strip().cellsPerItem.size());
}

// Written as 1 - view so that view 1 stands at 0, not at -0.
platform::Vec2 roomViewPosition(int view) {
    return {stride() * (1 - view), 0};
}
int roomViewAt(platform::Vec2 position) {
    float s = stride();
    // With stride 100, a panel at x -200 shows view 1 + 2 = 3. Views count from 1, so 0 is free to
    // mean that there is no usable stride.
    return s > 0 ? 1 - static_cast<int>(std::lround(position.x / s)) : 0;
}
platform::Vec2 cellPosition(int cell) {
    return {stride() * cell, 0};
}
platform::Vec2 closedCellPosition() {
    return {-stride(), 0};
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
    return strip().cellIndex(group, view);
}

std::string roomViewHandler(int view) {
    return platform::numberedName("STAGE", view, 2);
}

std::string cellHandler(int cell) {
    return cellHandler(strip(), cell);
}

std::string cellHandler(const platform::RoomStrip& strip, int cell) {
    const std::vector<int>& groups = strip.cellsPerItem;
    for (size_t group = 0; group < groups.size(); group++) {
        // Each group passed takes its size off cell, leaving the index within the group. With
        // groups of 3 and 2, cell 4 becomes 1 in the second group and gives ITEM2_2; cell 5 runs
        // out of groups and gives an empty name.
        if (cell < groups[group])
            return platform::numberedName("ITEM" + std::to_string(group + 1) + "_", cell + 1);
        cell -= groups[group];
    }
    return "";
}

}  // namespace views
