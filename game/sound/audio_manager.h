#pragma once

#include <set>
#include <vector>

#include "game/state/singleton_component.h"
#include "platform/audio.h"
#include "platform/object.h"

// Numbered sound effects: PlaySE(n) plays clip n of the scene's list once, as a one-shot.
class AudioManager : public SingletonComponent<AudioManager> {
  public:
    platform::ObjectRef SeSource;      // the object carrying the AudioSource that plays effects
    std::vector<platform::Clip> clip;  // the sound number indexes this list
    bool se = true;                    // false silences every effect

    void PlaySE(int soundNumber);

    // The numbers played in this run, in order (the runner's "print sounds" drains it).
    static std::vector<int>& journal();
    // How many effects have played in this run and the last of them; never drained, so a
    // component can tell whether a tap made any sound.
    static long playedCount() { return played_; }
    static int lastPlayed() { return last_; }

  private:
    std::set<int> reported_;  // numbers already logged as unplayable
    static inline long played_ = 0;
    static inline int last_ = -1;
};

// PlaySE on the scene's live AudioManager; nothing (after the lookup's log line) without one.
void playSoundEffect(int soundNumber);

void registerSoundKinds();
