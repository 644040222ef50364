#pragma once

#include <string>

// The save keys and the loops that copy the flag stores to and from the persistent store.
// Their callers are the screens: the title's load, the menu's save, the consent screen and
// the splash.

// "flag{0:D3}" / "gd{0:D3}": the index zero-padded to at least three digits.
std::string flagKey(int index);
std::string consentKey(int index);

// Writes flag i as 1 or 0 under flagKey(i), for i ascending over the whole store.
void saveGameFlags();
// Every flag i becomes true if the integer under flagKey(i) is not 0.
void loadGameFlags();
void saveConsentFlags();
void loadConsentFlags();
