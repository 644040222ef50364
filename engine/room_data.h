#pragma once

#include <string>

#include "engine/content.h"
#include "platform/room.h"

namespace engine {

// Reads rooms/NAME/room.json of the content, NAME being its setting "room", and checks it
// against the room: every flag in the store and in the room's list, every view and close-up
// on the strip, every kind and handler a known one, the scene the title starts in the content.
// Throws std::runtime_error naming the file, the row and the field when it is wrong.
platform::Room readRoom(const Content& content);

// The content's room, read once per content folder (a refused one too); nullptr when the
// content names none or its file is refused, with the fault in `problem`. Tells the room's
// listeners when it differs from the room they were last told of.
const platform::Room* openRoom(const Content& content, std::string* problem = nullptr);

}  // namespace engine
