#include "app/game_kinds.h"

#include "engine/builtin_kinds.h"
#include "app/module_kinds.h"

void registerGameKinds() {
    engine::registerBuiltinKinds();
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
