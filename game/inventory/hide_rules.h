#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/kinds.h"
#include "platform/room.h"

// "Hide these pictures once all these flags are true": the shape shared by the icon overlays
// and the changed room pictures, each table the room's for the kind that applies it. Such
// rules only ever hide; a picture comes back only with a new load of the scene.
namespace pictures {

// The room's table for `kind`; empty without a room or a table.
inline const std::vector<platform::RoomHide>& hideRulesOf(const std::string& kind) {
    static const std::vector<platform::RoomHide> none;
    const platform::Room* room = platform::currentRoom();
    if (!room) return none;
    auto it = room->hides.find(kind);
    return it == room->hides.end() ? none : it->second;
}

// The room's reader has made sure that every name is a picture field of the kind.
inline void applyHideRules(platform::Component& self, const std::vector<bool>& flags) {
    const platform::KindInfo* kind = self.kind();
    if (!kind) return;
    for (const platform::RoomHide& rule : hideRulesOf(kind->name)) {
        bool all = true;
        for (int f : rule.whenAllSet) all = all && flags[f];
        if (!all) continue;
        for (const std::string& name : rule.hide)
            if (const platform::FieldSpec* field = kind->field(name))
                platform::setShown(*static_cast<platform::ObjectRef*>(field->address(self)), false);
    }
}

}  // namespace pictures
