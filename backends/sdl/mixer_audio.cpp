#include "backends/sdl/mixer_audio.h"

#include <SDL.h>

#include <algorithm>

namespace sdl {

namespace {
constexpr int kChannels = 32;
// A clip above this size is music: it stays decoded only while a channel plays it.
constexpr Uint32 kLongClipBytes = 1 << 20;
int mixVolume(float v) {
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

MixerAudio::MixerAudio(const engine::Content& content, LogSink log)
    : content_(content), log_(std::move(log)) {
    std::string missing;
    mix_ = mixerApi(missing);
    if (!mix_) {
        SDL_Log("no sound library (%s): running without sound", missing.c_str());
        silent_ = true;
        return;
    }
    // A machine that lists no output device is not asked to open one: the sound libraries
    // below SDL would fill the console with their complaints.
    std::string why;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        why = SDL_GetError();
    else if (SDL_GetNumAudioDevices(0) == 0)
        why = "no output device listed";
    else if (mix_->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
        why = SDL_GetError();
    if (!why.empty()) {
        // One line on the console, not an error of the game: the machine simply has no sound.
        SDL_Log("no audio device (%s): running without sound", why.c_str());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        silent_ = true;
        return;
    }
    mix_->AllocateChannels(kChannels);
}

MixerAudio::~MixerAudio() {
    if (silent_) return;
    closeDevice();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::closeDevice() {
    mix_->HaltChannel(-1);
    for (auto& [name, c] : chunks_.made) mix_->FreeChunk(c);
    chunks_.made.clear();
    main_.clear();
    oneShots_.clear();
    startedOn_.clear();
    mix_->CloseAudio();
}

// A device that is gone plays nothing and never lets its channels end, so they would fill up
// for good. The sounds are dropped and the system's output device now is opened; clips are
// decoded again, as the new device may want another format.
void MixerAudio::deviceRemoved() {
    if (silent_) return;
    closeDevice();
    if (mix_->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_Log("the audio device is gone (%s): running without sound", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        silent_ = true;
        return;
    }
    mix_->AllocateChannels(kChannels);
}

Mix_Chunk* MixerAudio::chunk(const std::string& name, engine::SoundUse use) {
    return chunks_.get(name, [this, use](const std::string& n) { return decode(n, use); });
}

bool MixerAudio::inUse(Mix_Chunk* c) const {
    for (int channel = 0; channel < kChannels; channel++)
        if (mix_->Playing(channel) && mix_->GetChunk(channel) == c) return true;
    return false;
}

// A scene's music decoded takes megabytes, and the next scene brings its own: before another
// clip is decoded, the long ones nothing plays any more are let go. A source that stops and
// starts its music again finds it still decoded.
void MixerAudio::dropIdleLongClips() {
    std::erase_if(chunks_.made, [this](const auto& entry) {
        Mix_Chunk* c = entry.second;
        if (c->alen < kLongClipBytes || inUse(c)) return false;
        mix_->FreeChunk(c);
        return true;
    });
}

size_t MixerAudio::decodedBytes() const {
    size_t total = 0;
    for (const auto& [name, c] : chunks_.made) total += c->alen;
    return total;
}

Mix_Chunk* MixerAudio::decode(const std::string& name, engine::SoundUse use) {
    dropIdleLongClips();
    auto path = content_.soundPath(name);
    if (!path) {
        log_("sound file '" + name + "' is not in " + (content_.dir() / "sounds").string());
        return nullptr;
    }
    auto reading = engine::readSoundHeader(content_.files(), *path);
    std::string problem =
        reading.header ? engine::soundProblem(*reading.header, use) : reading.problem;
    if (!problem.empty()) {
        log_("sound file " + path->string() + " is not played: " + problem);
        return nullptr;
    }
    Mix_Chunk* c = mix_->LoadWAV_RW(SDL_RWFromFile(path->c_str(), "rb"), 1);
    if (!c) {
        log_("cannot decode sound file " + path->string() + ": " + SDL_GetError());
        return nullptr;
    }
    return c;
}

bool MixerAudio::stillOurs(const Voice& v) const {
    if (v.channel < 0 || !mix_->Playing(v.channel)) return false;
    auto it = startedOn_.find(v.channel);
    return it != startedOn_.end() && it->second == v.serial;
}

MixerAudio::Voice MixerAudio::start(Mix_Chunk* c, int loops, float volume) {
    int channel = mix_->PlayChannelTimed(-1, c, loops, -1);
    if (channel < 0) return {};
    mix_->Volume(channel, mixVolume(volume));
    // The game runs on in the background; what it starts there waits for the app's return.
    if (paused_) mix_->Pause(channel);
    startedOn_[channel] = ++serials_;
    return {channel, serials_};
}

void MixerAudio::play(int source, const platform::Clip& clip, bool loop, float volume) {
    if (silent_) return;
    stop(source);
    Mix_Chunk* c = chunk(clip.name, loop ? engine::SoundUse::Music : engine::SoundUse::Effect);
    if (!c) return;
    main_[source] = start(c, loop ? -1 : 0, volume);
}

void MixerAudio::stop(int source) {
    if (silent_) return;
    if (auto it = main_.find(source); it != main_.end()) {
        if (stillOurs(it->second)) mix_->HaltChannel(it->second.channel);
        main_.erase(it);
    }
}

void MixerAudio::setVolume(int source, float volume) {
    if (silent_) return;
    if (auto it = main_.find(source); it != main_.end() && stillOurs(it->second))
        mix_->Volume(it->second.channel, mixVolume(volume));
    for (auto& v : oneShots_[source])
        if (stillOurs(v)) mix_->Volume(v.channel, mixVolume(volume));
}

void MixerAudio::playOneShot(int source, const platform::Clip& clip, float volume) {
    if (silent_) return;
    Mix_Chunk* c = chunk(clip.name, engine::SoundUse::Effect);
    if (!c) return;
    auto& voices = oneShots_[source];
    std::erase_if(voices, [&](const Voice& v) { return !stillOurs(v); });
    if (Voice v = start(c, 0, volume); v.channel >= 0) voices.push_back(v);
}

void MixerAudio::pauseAll(bool paused) {
    if (silent_) return;
    paused_ = paused;
    if (paused)
        mix_->Pause(-1);
    else
        mix_->Resume(-1);
}

bool MixerAudio::sounding(int source) const {
    if (auto it = main_.find(source); it != main_.end() && stillOurs(it->second)) return true;
    if (auto it = oneShots_.find(source); it != oneShots_.end())
        for (auto& v : it->second)
            if (stillOurs(v)) return true;
    return false;
}

}  // namespace sdl
