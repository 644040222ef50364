/*
 * Blinks a picture on a schedule gated by the flag that checkNetwork writes.
 */
#include "screens/now_network.h"

#include "platform/clock.h"
#include "platform/widgets.h"
#include "state/flag_manager.h"
#include "state/flags.h"

void NowNetwork::start() {
    nextTime = platform::timeSinceStart();
}

void NowNetwork::update() {
    if (!(platform::timeSinceStart() > nextTime) || !gameFlag(flag::kNoNetwork)) return;
    if (platform::Object* blinking = platform::findObject("on1"))
        if (auto* picture = blinking->get<platform::Image>()) picture->drawn = !picture->drawn;
    // Counted from the due time, not the current time, so late frames add no drift.
    nextTime += interval;
}
