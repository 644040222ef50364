#pragma once

#include <vector>

#include "state/singleton_component.h"

// The 256 game flags: the whole progress of a game and a few settings.
class FlagManager : public SingletonComponent<FlagManager> {
public:
    static constexpr int kCount = 256;
    std::vector<bool> flags = std::vector<bool>(kCount, false);

    void awake() override;
    void ResetFlags();
};

// The 2 consent flags decided on the consent screen.
class GdManager : public SingletonComponent<GdManager> {
public:
    static constexpr int kCount = 2;
    std::vector<bool> flags = std::vector<bool>(kCount, false);

    void awake() override;
    void ResetFlags();
};

// One flag at a time, for components that read or write single flags. Without a live store
// (Instance has logged it) every flag reads false and writes go nowhere; an index outside
// the store (0..255, 0..1) reads false and is not written.
bool gameFlag(int index);
void setGameFlag(int index, bool value);
bool consentFlag(int index);
void setConsentFlag(int index, bool value);

void registerStateKinds();
