/*
 * Loads the room that the content names and shares one copy of it with the rest of the program.
 * openRoom keeps each result by content folder, tells the listeners of a change and notes the room
 * as in use on the calling thread. currentRoom answers from that note, or opens the current
 * engine's room when the thread has none yet. The lookups at the end search the data once it is
 * loaded.
 */
#include "engine/room_data.h"

#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/room_reader.h"
#include "engine/strict_json.h"
#include "platform/kinds.h"

namespace engine {

namespace {

// The scene the title starts is the content's. An ending's scene is looked for when the room
// is left for it, as any scene asked for by name: a folder may hold the room alone.
void checkScenes(const Content& content, const platform::Room& room, const RoomReader& r) {
    if (!room.scene.empty() && !content.hasScene(room.scene))
        r.refuse("scene", "no scene '" + room.scene + "'");
}

// Both members stay empty when the content names no room; a refused file leaves only the problem.
struct Opened {
    std::optional<platform::Room> room;
    std::string problem;
};

// Guards the map, the listeners, told and toldOf. Listeners run while it is held, so a listener
// must not call openRoom or whenRoomChanges, which lock it again.
std::mutex openedMutex;
std::map<std::string, Opened>& opened() {
    static std::map<std::string, Opened> rooms;
    return rooms;
}
std::vector<std::function<void(const platform::Room*)>>& listeners() {
    static std::vector<std::function<void(const platform::Room*)>> all;
    return all;
}
// Tells "nobody was told yet" from "told that there is no room", as toldOf is nullptr in both
// cases.
bool told = false;
const platform::Room* toldOf = nullptr;

// Each thread notes the room it opened last. The flag is needed because that room may be nullptr,
// which currentRoom must return without opening again.
thread_local bool inUseSet = false;
thread_local const platform::Room* inUse = nullptr;

Opened readOnce(const Content& content) {
    Opened o;
    if (content.setting("room").empty()) return o;
    try {
        o.room = readRoom(content);
    } catch (const std::exception& error) {
        o.problem = error.what();
        if (Engine::hasCurrent()) Engine::current().logError(o.problem);
    }
    return o;
}

}  // namespace

platform::Room readRoom(const Content& content) {
    std::string name = content.setting("room");
    // The name becomes part of a path below, so it is checked before the path is built.
    if (!Content::safeSceneName(name))
        throw std::runtime_error("settings.json: room: '" + name + "' is not a room's name");
    std::string file = "rooms/" + name + "/room.json";
    auto bytes = content.readFile(file);
    std::string shown = (content.dir() / file).string();
    if (!bytes) throw std::runtime_error(shown + ": file: no such room, or it cannot be read");
    RoomReader r(shown);
    platform::Room room = r.read(parseStrictOrThrow(*bytes, shown + ": file"));
    checkScenes(content, room, r);
    return room;
}

const platform::Room* openRoom(const Content& content, std::string* problem) {
    std::lock_guard<std::mutex> lock(openedMutex);
    std::string key = content.dir().string();
    auto it = opened().find(key);
    if (it == opened().end()) it = opened().emplace(key, readOnce(content)).first;
    // The pointer stays valid after the lock is released: adding to a std::map does not move its
    // entries, and no entry is erased.
    const platform::Room* room = it->second.room ? &*it->second.room : nullptr;
    if (problem) *problem = it->second.problem;
    if (!told || toldOf != room) {
        told = true;
        toldOf = room;
        for (auto& listener : listeners()) listener(room);
    }
    inUseSet = true;
    inUse = room;
    return room;
}

}  // namespace engine

namespace platform {

const Room* currentRoom() {
    if (engine::inUseSet) return engine::inUse;
    if (!engine::Engine::hasCurrent()) return nullptr;
    return engine::openRoom(engine::Engine::current().content());
}

void whenRoomChanges(std::function<void(const Room*)> listener) {
    std::lock_guard<std::mutex> lock(engine::openedMutex);
    engine::listeners().push_back(std::move(listener));
    engine::told = false;  // the next room opened is told to the new listener too
}

int RoomStrip::cellCount() const {
    int n = 0;
    for (int c : cellsPerItem) n += c;
    return n;
}

// Groups and looks count from 1, the result from 0. With cellsPerItem {3, 2, 4}, group 3 look 2
// gives 3 + 2 + 2 - 1 = 6. The range is not checked here; RoomReader::effect checks it before
// calling.
int RoomStrip::cellIndex(int group, int look) const {
    int k = 0;
    for (int g = 1; g < group; g++) k += cellsPerItem[g - 1];
    return k + look - 1;
}

const RoomBox* Room::box(const std::string& kind) const {
    for (const RoomBox& b : boxes)
        if (b.kind == kind) return &b;
    return nullptr;
}

const RoomTree* Room::tree(const std::string& kind) const {
    for (const RoomTree& t : trees)
        if (t.kind == kind) return &t;
    return nullptr;
}

int Room::variantFlag(int item, int variant) const {
    for (const RoomFlag& f : flags)
        if (f.kind == "variant" && f.item == item && f.variant == variant) return f.flag;
    return 0;
}

}  // namespace platform
