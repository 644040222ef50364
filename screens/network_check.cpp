/*
 * Turns the reachability of the network into a shown notice and a game flag, each written only if
 * its target exists.
 */
#include "screens/network_check.h"

#include "platform/device.h"
#include "state/flag_manager.h"
#include "state/flags.h"

void checkNetwork(const platform::ObjectRef& notice) {
    bool offline = !platform::networkReachable();
    if (platform::Object* o = notice.get()) o->setShown(offline);
    if (FlagManager* flags = FlagManager::Instance()) flags->flags[flag::kNoNetwork] = offline;
}
