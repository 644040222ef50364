#include "inventory/flag_picture.h"
#include "inventory/icon_show_del.h"
#include "inventory/image_del.h"
#include "inventory/item_icon.h"
#include "inventory/item_waku.h"

// Registers the component kinds of this folder (the close-up viewer has its own).
void registerInventoryKinds() {
    registerItemWakuKind();
    registerIconShowDelKind();
    registerItemIconKind();
    registerImageDelKind();
    registerFlagPictureKind();
}
