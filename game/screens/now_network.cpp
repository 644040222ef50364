#include "game/screens/now_network.h"

#include "game/state/flag_manager.h"
#include "game/state/flags.h"
#include "platform/clock.h"
#include "platform/widgets.h"

void NowNetwork::start() {
    nextTime = platform::timeSinceStart();
}

void NowNetwork::update() {
    if (!gameFlag(flag::kNoNetwork)) return;
    // A still screen sleeps between frames: the next switch asks for the frame it needs.
    if (!(platform::timeSinceStart() > nextTime)) return platform::wakeAt(nextTime);
    if (platform::Object* blinking = platform::findObject("on1"))
        if (auto* picture = blinking->get<platform::Image>()) picture->drawn = !picture->drawn;
    nextTime += interval;
}
