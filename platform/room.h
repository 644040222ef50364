#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

// A room as its content describes it: the strip of views and close-ups, the flags and what
// each means, the controller's rule tables, the ways out, and the numbers the puzzles and
// pictures of the room take. Read from rooms/NAME/room.json, NAME being the content's
// setting "room", and checked against the room before any scene of the content loads.
namespace platform {

struct RoomFlagTest {
    int flag;
    bool value;
};

enum class RoomEffectKind { Set, Clear, Sound, View, Cell };

struct RoomEffect {
    RoomEffectKind what;
    int number;  // flag, sound number, room view (from 1) or close-up cell index (from 0)
};

// Tested in order: the first row whose tests all hold plays its effects, in the order
// written; no row holding means the tap does nothing.
struct RoomRow {
    std::vector<RoomFlagTest> when;  // empty: always holds
    std::vector<RoomEffect> then;    // empty: the tap does nothing
};

struct RoomRule {
    std::string handler;
    std::vector<RoomRow> rows;
};

// Views side by side one stride apart; after them the close-ups, grouped per item.
struct RoomStrip {
    int views = 0;
    std::vector<int> cellsPerItem;
    float stride = 0;

    int cellCount() const;
    // Cell k of item group `group`, look `look` (both from 1).
    int cellIndex(int group, int look) const;
};

// What a flag of the store means to the room: "taken", "selected", "usedUp" and "variant"
// belong to item `item` (a variant also has its number), the others are named by the room.
struct RoomFlag {
    int flag = 0;
    std::string name;
    std::string kind;
    int item = 0;
    int variant = 0;
};

struct RoomEnding {
    std::string handler;
    std::string scene;
    int leftFlag = 0;  // set as the room is left that way
};

struct RoomBox {
    std::string kind;
    int enablingFlag = 0;
    int successView = 0;
};

struct RoomTree {
    std::string kind;
    int requestFlag = 0;
    int playedFlag = 0;
};

struct RoomPump {
    int solvedView = 0;  // 0: the room has no pump
    int switchFlag = 0;
};

// "Hide these pictures once all these flags are set": fields of the kind that owns the table.
struct RoomHide {
    std::vector<int> whenAllSet;
    std::vector<std::string> hide;
};

struct Room {
    std::string file;        // as shown in messages
    std::string controller;  // the component kind whose handlers the rules are
    std::string scene;       // the room's scene, which the title starts; "": none to start
    RoomStrip strip;
    std::vector<RoomFlag> flags;
    std::vector<RoomRule> navigation;
    std::vector<RoomRule> items;
    std::vector<RoomEnding> endings;
    std::vector<RoomBox> boxes;
    std::vector<RoomTree> trees;
    int treeFinalView = 0;
    RoomPump pump;
    std::map<std::string, std::vector<RoomHide>> hides;  // by the kind that applies them

    const RoomBox* box(const std::string& kind) const;
    const RoomTree* tree(const std::string& kind) const;
    // The flag of item `item`'s variant `variant` (from 1); 0 when the item has none.
    int variantFlag(int item, int variant) const;
};

// The room of the content now in use; nullptr (its fault logged once) when the content
// names none or its file is refused.
const Room* currentRoom();

// Called with the content's room (or nullptr) whenever a different one comes into use,
// before a scene of it is read: the kinds whose handlers the room names take them from it.
void whenRoomChanges(std::function<void(const Room*)> listener);

}  // namespace platform
