/*
 * Registers FadeManager with the platform as a kind without handlers.
 */
#include "platform/kinds.h"
#include "screens/fade_manager.h"

void registerScreenKinds() { platform::registerKind(platform::Kind<FadeManager>("FadeManager")); }
