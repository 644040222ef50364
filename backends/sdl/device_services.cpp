/*
 * Answers questions about the machine and its user from the kernel's route tables and from SDL.
 * Where nothing can be learnt the result is a plain default: no route, Language::Other or an empty
 * folder name. The route check without arguments only supplies the kernel's paths to the one that
 * takes file names.
 */
#include "backends/sdl/device_services.h"

#include <SDL.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace sdl {

namespace {
// /proc/net/route: Iface Destination Gateway ...; a destination of 00000000 on an interface
// other than loopback is a default route.
bool ipv4Default(const std::string& file) {
    // A file that cannot be opened fails at getline, so it counts as having no default route.
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string iface, destination;
        if (fields >> iface >> destination && destination == "00000000" && iface != "lo")
            return true;
    }
    return false;
}

// /proc/net/ipv6_route: destination, prefix length, ..., interface last.
bool ipv6Default(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::vector<std::string> f;
        for (std::string w; fields >> w;) f.push_back(w);
        // A full line has ten fields. The address is 32 hex digits without colons, and the prefix
        // length must be zero as well: ::/96 has the same 32 zeros but covers only part of the
        // address space.
        if (f.size() >= 10 && f[0] == std::string(32, '0') && f[1] == "00" && f.back() != "lo")
            return true;
    }
    return false;
}
}  // namespace

bool hasDefaultRoute(const std::string& ipv4RouteFile, const std::string& ipv6RouteFile) {
    return ipv4Default(ipv4RouteFile) || ipv6Default(ipv6RouteFile);
}

bool hasDefaultRoute() {
    return hasDefaultRoute("/proc/net/route", "/proc/net/ipv6_route");
}

platform::Language languageOfLocale(const std::string& language) {
    // SDL reports the country in a separate field, so the bare language code is compared.
    if (language == "ja") return platform::Language::Japanese;
    if (language == "ko") return platform::Language::Korean;
    return platform::Language::Other;
}

platform::Language preferredLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    platform::Language result = platform::Language::Other;
    // SDL ends the list with an entry whose language is null, so an empty list also gives Other.
    if (locales && locales[0].language) result = languageOfLocale(locales[0].language);
    // One free releases the whole list with its strings, so the language has to be read before it.
    SDL_free(locales);
    return result;
}

platform::RunningPlatform sdlPlatform() {
    return std::string(SDL_GetPlatform()) == "Android" ? platform::RunningPlatform::Android
                                                       : platform::RunningPlatform::Other;
}

std::string userDataFolder() {
    char* path = SDL_GetPrefPath("", "escape");
    if (!path) return "";
    std::string out = path;
    SDL_free(path);
    return out;
}

}  // namespace sdl
