/*
 * Registers the engine's built-in component kinds, then physics, then the game's own groups in
 * turn. A new group's registration function takes effect only once it is called here.
 */
#include "app/game_kinds.h"

#include "app/module_kinds.h"
#include "engine/builtin_kinds.h"
#include "engine/physics/physics_components.h"

void registerGameKinds() {
    engine::registerBuiltinKinds();
    physics::registerPhysicsKinds();  // content names them like any other kind
    registerStateKinds();
    registerRoomKinds();
    registerCloseUpKinds();
    registerInventoryKinds();
    registerSoundKinds();
    registerUiKinds();
    registerPuzzleKinds();
    registerScreenKinds();
    registerAdsKinds();
}
