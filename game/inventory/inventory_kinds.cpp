#include "game/inventory/flag_picture.h"
#include "game/inventory/icon_show_del.h"
#include "game/inventory/image_del.h"
#include "game/inventory/item_icon.h"
#include "game/inventory/item_waku.h"

// Registers the component kinds of this folder (the close-up viewer has its own).
void registerInventoryKinds() {
    registerItemWakuKind();
    registerIconShowDelKind();
    registerItemIconKind();
    registerImageDelKind();
    registerFlagPictureKind();
}
