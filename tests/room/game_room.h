#pragma once

#include <stdexcept>
#include <string>

#include "app/game_kinds.h"
#include "engine/content.h"
#include "engine/room_data.h"

// The game's own room (content/rooms/room1), read as the game reads it and made the room in
// use, for tests that look at its data without an engine of their own.
inline const platform::Room& gameRoom() {
    static bool registered = (registerGameKinds(), true);
    (void)registered;
    std::string problem;
    const platform::Room* room = engine::openRoom(engine::Content(GAME_CONTENT_DIR), &problem);
    if (!room) throw std::runtime_error("the game's room: " + problem);
    return *room;
}
