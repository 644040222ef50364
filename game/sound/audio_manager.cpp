/*
 * Checks a sound number against the scene's clip list and audio source, plays it, and records what
 * was played. Other code calls playSoundEffect, which finds the live manager first. The journal,
 * the count and the last number belong to the run, not to one manager, so they carry on when a
 * scene brings another.
 */
#include "game/sound/audio_manager.h"

#include <string>

#include "platform/log.h"

// Returned by reference so that the caller can empty it; each thread has a list of its own.
std::vector<int>& AudioManager::journal() {
    thread_local std::vector<int> played;
    return played;
}

void AudioManager::PlaySE(int soundNumber) {
    // A silenced effect leaves before the checks, so it is neither logged nor recorded.
    if (!se) return;
    // The range test must come first, as it guards the index. With 3 clips, 0 to 2 pass and -1 and
    // 3 do not; an entry with an empty name counts as a gap.
    bool known = soundNumber >= 0 && soundNumber < static_cast<int>(clip.size()) &&
                 !clip[soundNumber].name.empty();
    auto* source = platform::componentOn<platform::AudioSource>(SeSource);
    if (!known || !source) {
        // Content promises every number the game plays; say once which one it lacks.
        std::string number = std::to_string(soundNumber);
        // insert reports true only for a new number, so each number is logged once per manager,
        // whichever of the two faults came first.
        if (reported_.insert(soundNumber).second)
            platform::logError(source ? "AudioManager: no clip for sound " + number
                                      : "AudioManager: SeSource carries no AudioSource (sound " +
                                            number + ")");
        return;
    }
    source->playOneShot(clip[soundNumber]);
    journal().push_back(soundNumber);
    played_++;
    last_ = soundNumber;
}

void playSoundEffect(int soundNumber) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySE(soundNumber);
}

void registerSoundKinds() {
    platform::registerKind(platform::Kind<AudioManager>("AudioManager")
                               .field("SeSource", &AudioManager::SeSource)
                               .field("clip", &AudioManager::clip)
                               .field("se", &AudioManager::se)
                               .intHandler("PlaySE", &AudioManager::PlaySE));
}
