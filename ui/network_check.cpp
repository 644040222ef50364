/*
 * Turns the network's reachability into a notice's visibility and a matching game flag.
 */
#include "ui/network_check.h"

#include "platform/device.h"
#include "state/flag_manager.h"
#include "state/flags.h"

void checkNetwork(const platform::ObjectRef& notice) {
    bool offline = !platform::networkReachable();
    platform::setShown(notice, offline);
    setGameFlag(flag::kNoNetwork, offline);
}
