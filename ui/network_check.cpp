#include "ui/network_check.h"

#include "platform/device.h"
#include "state/flags.h"
#include "ui/game_flags.h"

void checkNetwork(const platform::ObjectRef& notice) {
    bool offline = !platform::networkReachable();
    if (notice) notice->setShown(offline);
    ui::setFlag(flag::kNoNetwork, offline);
}
