/*
 * Takes one reachability reading per call and gives it to both notice and flag.
 */
#include "game/ui/network_check.h"

#include "game/state/flag_manager.h"
#include "game/state/flags.h"
#include "platform/device.h"

void checkNetwork(const platform::ObjectRef& notice) {
    bool offline = !platform::networkReachable();
    platform::setShown(notice, offline);
    setGameFlag(flag::kNoNetwork, offline);
}
