/*
 * Shows and hides the dialog purely by position: zero-length slides put it at the origin or 4500
 * units to the right, and no open or closed state is kept.
 */
#include "game/screens/quit_dialog.h"

#include "platform/device.h"
#include "platform/tween.h"

namespace {
constexpr platform::Vec2 kShown{0, 0};
constexpr platform::Vec2 kParked{4500, 0};

void placeAtOnce(const platform::ObjectRef& dialog, platform::Vec2 where) {
    if (platform::Object* o = dialog.get()) platform::slide(*o, where, 0);
}
}  // namespace

void Daiarogu::update() {
    // With the dialog already open, another back press only places it at the origin again; it does
    // not close it.
    if (platform::runningPlatform() == platform::RunningPlatform::Android &&
        platform::backKeyPressed())
        placeAtOnce(End1, kShown);
}

void Daiarogu::PushYes() {
    platform::quitApp();
}
void Daiarogu::PushNo() {
    placeAtOnce(End1, kParked);
}
