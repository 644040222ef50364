#pragma once

#include "platform/component.h"
#include "platform/object.h"

namespace engine {

// The lifecycle steps that only the engine takes: the scene tree and components keep these
// private so that game code cannot start, attach or remove anything behind the engine's back.
struct Hooks {
    static void attach(platform::Component& c, platform::Object* object,
                       const platform::KindInfo* kind) {
        c.attach(object, kind);
    }
    static void markStarted(platform::Component& c) { c.markStarted(); }
    static void markDestroyed(platform::Component& c) { c.markDestroyed(); }
    static void markDestroyed(platform::Object& o) { o.markDestroyed(); }
    // Detaches the destroyed children and components of the tree below `o`.
    static void purge(platform::Object& o) { o.purge(); }
};

}  // namespace engine
