#pragma once

#include <string>

#include "platform/device.h"

namespace sdl {

// Whether the machine has a route out: a default route for IPv4 or IPv6 in the kernel's
// routing tables. No packet is sent, so it answers at once even when offline.
bool hasDefaultRoute();
bool hasDefaultRoute(const std::string& ipv4RouteFile, const std::string& ipv6RouteFile);

// The player's first preferred language, as the game tells them apart.
platform::Language preferredLanguage();
platform::Language languageOfLocale(const std::string& language);

platform::RunningPlatform sdlPlatform();
// The per-user folder for the save store; empty when SDL cannot make one.
std::string userDataFolder();

}  // namespace sdl
