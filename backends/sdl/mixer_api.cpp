/*
 * Fills a table of mixer functions, by looking them up in a library loaded at run time or by
 * taking linked-in addresses, as the build chooses. Both ways expand the same function list, so a
 * function added there reaches both. The game's table is made once, and a failed load is not tried
 * again.
 */
#include "backends/sdl/mixer_api.h"

#include <SDL.h>

namespace sdl {

std::optional<MixerApi> loadMixerApi(const char* file, std::string& why) {
    void* library = SDL_LoadObject(file);
    if (!library) {
        why = std::string("cannot load ") + file + ": " + SDL_GetError();
        return std::nullopt;
    }
    MixerApi api;
    bool complete = true;
// Only the first missing function is named: `complete` is false after it, and later ones leave
// `why` alone.
#define ESCAPE_MIXER_LOAD(name)                                                               \
    api.name = reinterpret_cast<decltype(api.name)>(SDL_LoadFunction(library, "Mix_" #name)); \
    if (complete && !api.name) {                                                              \
        why = std::string(file) + " has no Mix_" #name;                                       \
        complete = false;                                                                     \
    }
    ESCAPE_MIXER_FUNCTIONS(ESCAPE_MIXER_LOAD)
#undef ESCAPE_MIXER_LOAD
    // A library that lacks a function is let go: the game stays silent without it.
    if (!complete) {
        SDL_UnloadObject(library);
        return std::nullopt;
    }
    return api;
}

namespace {
#ifdef ESCAPE_LOAD_MIXER_AT_RUN_TIME
std::optional<MixerApi> makeApi(std::string& why) {
    return loadMixerApi(kMixerLibrary, why);
}
#else
std::optional<MixerApi> makeApi(std::string&) {
    MixerApi api;
#define ESCAPE_MIXER_LINK(name) api.name = &Mix_##name;
    ESCAPE_MIXER_FUNCTIONS(ESCAPE_MIXER_LINK)
#undef ESCAPE_MIXER_LINK
    return api;
}
#endif
}  // namespace

const MixerApi* mixerApi(std::string& why) {
    // Declared before `api`, whose initialiser writes to it, and kept so that later calls can
    // report the reason too.
    static std::string failure;
    static const std::optional<MixerApi> api = makeApi(failure);
    if (!api) why = failure;
    return api ? &*api : nullptr;
}

}  // namespace sdl
