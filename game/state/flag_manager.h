#pragma once

#include <vector>

#include "game/state/singleton_component.h"
#include "platform/room_parts.h"

// A service holding a fixed number of flags. The first copy created in a run outlives scene
// loads; a later scene's copy goes with its whole object, so the first keeps its flags.
template <class Self, int N>
class FlagStore : public SingletonComponent<Self> {
  public:
    static constexpr int kCount = N;
    std::vector<bool> flags = std::vector<bool>(kCount, false);

    void awake() override { keepFirstCopy(static_cast<Self&>(*this), Duplicate::WholeObject); }
    void ResetFlags() { flags.assign(kCount, false); }
};

// The 256 game flags: the whole progress of a game and a few settings.
class FlagManager : public FlagStore<FlagManager, 256>, public platform::ProgressFlags {
  public:
    std::vector<bool>& progressFlags() override { return flags; }
    void startNewGame() override { ResetFlags(); }
};

// The 2 consent flags decided on the consent screen.
class GdManager : public FlagStore<GdManager, 2> {};

// One flag at a time, for components that read or write single flags. Without a live store
// (Instance has logged it) every flag reads false and writes go nowhere; an index outside
// the store (0..255, 0..1) reads false and is not written.
bool gameFlag(int index);
void setGameFlag(int index, bool value);
void resetGameFlags();  // every game flag false: a new game
bool consentFlag(int index);
void setConsentFlag(int index, bool value);

void registerStateKinds();
