#pragma once

#include <SDL_mixer.h>

#include <optional>
#include <string>

namespace sdl {

// Every mixer function the game calls. Mix_LoadWAV, Mix_PlayChannel and Mix_GetError are
// macros in some versions of the library: their long forms (and SDL_GetError) are used.
#define ESCAPE_MIXER_FUNCTIONS(X) \
    X(OpenAudio)                  \
    X(CloseAudio)                 \
    X(AllocateChannels)           \
    X(LoadWAV_RW)                 \
    X(FreeChunk)                  \
    X(PlayChannelTimed)           \
    X(HaltChannel)                \
    X(Playing)                    \
    X(GetChunk)                   \
    X(Volume)                     \
    X(Pause)                      \
    X(Resume)

// The mixer reached through one table. On a desktop the library is loaded only when sound
// starts: it brings a dozen libraries of its own, whose loading before `main` would delay
// the first frame. Elsewhere (phones, the browser) its functions are linked in.
struct MixerApi {
#define ESCAPE_MIXER_MEMBER(name) decltype(&Mix_##name) name = nullptr;
    ESCAPE_MIXER_FUNCTIONS(ESCAPE_MIXER_MEMBER)
#undef ESCAPE_MIXER_MEMBER
};

// The library a desktop loads.
inline constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

// The game's table, made on the first call. Null when the library or one of its functions
// cannot be found; `why` then says which.
const MixerApi* mixerApi(std::string& why);

// The table from the shared library `file`, which stays loaded for the rest of the run;
// nothing when the library or one of the functions is missing (`why` says which).
std::optional<MixerApi> loadMixerApi(const char* file, std::string& why);

}  // namespace sdl
