#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/content_files.h"

namespace engine {

// What a sound file says it holds, read from its headers without decoding: a decoder keeps
// the whole clip in memory, so a small file that claims hours of sound at a tiny rate would
// take gigabytes once it is played.
struct SoundHeader {
    std::string format;  // "WAV" or "Ogg Vorbis"
    long long sampleRate = 0;
    int channels = 0;
    long long frames = 0;  // samples per channel
    double seconds() const { return sampleRate > 0 ? double(frames) / double(sampleRate) : 0; }
};

// The header, or why there is none usable (not a WAV or Ogg Vorbis file, a broken chunk or
// page, a format no decoder of the game takes), for a message that names the file.
struct SoundHeaderReading {
    std::optional<SoundHeader> header;
    std::string problem;
};
SoundHeaderReading readSoundHeader(const ContentFiles& files, const std::filesystem::path& file);

// Played once or looped as music, a clip is held whole in memory while it is in use.
enum class SoundUse { Effect, Music };

constexpr long long kMinSampleRate = 8000;
constexpr long long kMaxSampleRate = 192000;
// What a clip may take decoded: 30 s of 48 kHz 16-bit stereo for an effect, 5 minutes for
// music (58 MB, which a phone still keeps beside the game's pictures).
constexpr long long kDecodedBytesPerSecond = 48000LL * 2 * 2;
constexpr long long kMaxEffectBytes = 30 * kDecodedBytesPerSecond;
constexpr long long kMaxMusicBytes = 300 * kDecodedBytesPerSecond;

// What the clip takes once the mixer has decoded it for a 48 kHz stereo output.
long long decodedBytes(const SoundHeader& header);

// "" when a clip with this header may be decoded for `use`, else why not.
std::string soundProblem(const SoundHeader& header, SoundUse use);

}  // namespace engine
